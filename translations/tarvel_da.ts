<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Hjerter es</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Hjerter syv</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Hjerter otte</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Hjerter ni</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Hjerter ti</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Hjerter knægt</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Hjerter dame</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Hjerter konge</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Spar es</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Spar syv</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Spar otte</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Spar ni</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Spar ti</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Spar knægt</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Spar dame</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Spar konge</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ruder es</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Ruder syv</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Ruder otte</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Ruder ni</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Ruder ti</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Ruder knægt</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ruder dame</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ruder konge</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Klør es</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Klør syv</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Klør otte</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Klør ni</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Klør ti</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Klør knægt</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Klør dame</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Klør konge</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, på hånden</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Tom plads på hånden</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Stikkets kort %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Stikkets kort %1: tomt</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Tom plads på computerens hånd</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Computerens hånd: 1 kort</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Computerens hånd: %1 kort</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Du tog forrige stik</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Computeren tog forrige stik</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Ingen stikvinder vises</translation>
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
        <translation>Skrevet af Tarvels udviklere</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel må frit kopieres og gives væk. Giv det venligst videre uændret.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Et stikspil for én spiller mod computeren.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Du vandt!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Jeg vandt!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Uafgjort</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computeren</translation>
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
        <translation>Hjælp</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Afgiv stik</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Træk kort</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Tarvel</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computeren</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Velkommen til kortspillet Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Hvad hedder du?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Skriv et navn.</translation>
    </message>
</context>
</TS>
