<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Hartenaas</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Hartenzeven</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Hartenacht</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Hartennegen</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Hartentien</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Hartenboer</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Hartenvrouw</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Hartenheer</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Schoppenaas</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Schoppenzeven</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Schoppenacht</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Schoppennegen</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Schoppentien</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Schoppenboer</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Schoppenvrouw</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Schoppenheer</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ruitenaas</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Ruitenzeven</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Ruitenacht</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Ruitennegen</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Ruitentien</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Ruitenboer</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ruitenvrouw</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ruitenheer</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Klaverenaas</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Klaverenzeven</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Klaverenacht</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Klaverennegen</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Klaverentien</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Klaverenboer</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Klaverenvrouw</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Klaverenheer</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, in je hand</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Lege plek in je hand</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Slagkaart %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Slagkaart %1: leeg</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Lege plek in de hand van de computer</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Hand van de computer: 1 kaart</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Hand van de computer: %1 kaarten</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Jij hebt de laatste slag gewonnen</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>De computer heeft de laatste slag gewonnen</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Geen slagwinnaar getoond</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Over Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel versie %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Geschreven door de makers van Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel mag vrij gekopieerd en weggegeven worden. Geef het ongewijzigd door.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Een slagenspel voor één speler tegen de computer.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Jij wint!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Ik win!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computer</translation>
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
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>Slag &amp;opgeven</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Aanvullen</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Tarvel</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Welkom bij het kaartspel Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Hoe heet je?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Voer een naam in.</translation>
    </message>
</context>
</TS>
