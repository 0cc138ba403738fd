<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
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
        <translation>Srdcová deviatka</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Srdcová desiatka</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Srdcový chlapec</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Srdcová dáma</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Srdcový kráľ</translation>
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
        <translation>Piková deviatka</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Piková desiatka</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Pikový chlapec</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Piková dáma</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Pikový kráľ</translation>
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
        <translation>Kárová deviatka</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Kárová desiatka</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Kárový chlapec</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Kárová dáma</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Kárový kráľ</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Krížové eso</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Krížová sedmička</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Krížová osmička</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Krížová deviatka</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Krížová desiatka</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Krížový chlapec</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Krížová dáma</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Krížový kráľ</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, vo vašej ruke</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Prázdne miesto vo vašej ruke</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Karta štychu č. %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Karta štychu č. %1: žiadna</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Prázdne miesto v ruke počítača</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Ruka počítača: 1 karta</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Ruka počítača: %1 karty</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Predošlý štych ste zobrali vy</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Predošlý štych zobral počítač</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Nezobrazuje sa, kto zobral štych</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>O hre Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel, verzia %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Napísali vývojári hry Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel môžete voľne kopírovať a rozdávať. Šírte ho, prosím, bez zmien.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Kartová hra na štychy pre jedného hráča proti počítaču.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Vyhrali ste!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Vyhral som!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Remíza</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Dohrané</translation>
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
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Vzdať štych</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Dobrať karty</translation>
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
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre Tarvel</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Počítač</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Vitajte v kartovej hre Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Ako sa voláte?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Zadajte meno.</translation>
    </message>
</context>
</TS>
