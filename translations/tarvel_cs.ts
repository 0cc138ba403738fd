<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Srdcové eso</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Srdcová sedmička</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Srdcová osmička</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Srdcová devítka</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Srdcová desítka</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Srdcový kluk</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Srdcová dáma</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Srdcový král</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pikové eso</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Piková sedmička</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Piková osmička</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Piková devítka</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Piková desítka</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Pikový kluk</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Piková dáma</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Pikový král</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Kárové eso</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Kárová sedmička</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Kárová osmička</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Kárová devítka</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Kárová desítka</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Kárový kluk</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Kárová dáma</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Kárový král</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Křížové eso</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Křížová sedmička</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Křížová osmička</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Křížová devítka</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Křížová desítka</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Křížový kluk</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Křížová dáma</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Křížový král</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, ve vaší ruce</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Prázdné místo ve vaší ruce</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Karta zdvihu č. %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Karta zdvihu č. %1: žádná</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Prázdné místo v ruce počítače</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Ruka počítače: 1 karta</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Ruka počítače: %1 karty</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Poslední zdvih jste vyhráli vy</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Poslední zdvih vyhrál počítač</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Vítěz zdvihu není zobrazen</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>O aplikaci Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel verze %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Napsali vývojáři Tarvelu</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel lze volně kopírovat a rozdávat. Předávejte jej prosím beze změn.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Karetní hra na zdvihy pro jednoho hráče proti počítači.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Vyhráli jste!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Vyhrál jsem!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Remíza</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Pustit zdvih</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Dobrat</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Vítejte v karetní hře Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Vaše jméno:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Zadejte jméno.</translation>
    </message>
</context>
</TS>
