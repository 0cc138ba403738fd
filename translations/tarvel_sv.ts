<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Hjärter ess</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Hjärter sju</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Hjärter åtta</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Hjärter nio</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Hjärter tio</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Hjärter knekt</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Hjärter dam</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Hjärter kung</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Spader ess</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Spader sju</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Spader åtta</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Spader nio</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Spader tio</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Spader knekt</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Spader dam</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Spader kung</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ruter ess</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Ruter sju</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Ruter åtta</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Ruter nio</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Ruter tio</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Ruter knekt</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ruter dam</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ruter kung</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Klöver ess</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Klöver sju</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Klöver åtta</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Klöver nio</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Klöver tio</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Klöver knekt</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Klöver dam</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Klöver kung</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, på din hand</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Tom plats på din hand</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Stickets kort %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Stickets kort %1: tomt</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Tom plats på datorns hand</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Datorns hand: 1 kort</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Datorns hand: %1 kort</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Du vann det senaste sticket</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Datorn vann det senaste sticket</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Ingen stickvinnare visas</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Om Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel version %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Skrivet av Tarvels utvecklare</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel får fritt kopieras och ges bort. För det vidare oförändrat.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Ett stickspel för en spelare mot datorn.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Du vann!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Jag vann!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Oavgjort</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spelet slut</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Datorn</translation>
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
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>S&amp;läpp stick</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Dra kort</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Datorn</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Tarvel</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Välkommen till kortspelet Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Vad heter du?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Skriv ett namn.</translation>
    </message>
</context>
</TS>
