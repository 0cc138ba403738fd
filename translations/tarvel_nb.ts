<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Hjerter ess</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Hjerter sju</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Hjerter åtte</translation>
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
        <translation>Hjerter knekt</translation>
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
        <translation>Spar ess</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Spar sju</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Spar åtte</translation>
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
        <translation>Spar knekt</translation>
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
        <translation>Ruter ess</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Ruter sju</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Ruter åtte</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Ruter ni</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Ruter ti</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Ruter knekt</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ruter dame</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ruter konge</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Kløver ess</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Kløver sju</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Kløver åtte</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Kløver ni</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Kløver ti</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Kløver knekt</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Kløver dame</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Kløver konge</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, på hånden</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Tom plass på hånden</translation>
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
        <translation>Tom plass på datamaskinens hånd</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Datamaskinens hånd: 1 kort</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Datamaskinens hånd: %1 kort</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Du tok forrige stikk</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Datamaskinen tok forrige stikk</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Ingen stikkvinner vises</translation>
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
        <translation>Tarvel versjon %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Skrevet av Tarvel-utviklerne</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel kan fritt kopieres og gis bort. Gi det videre uten endringer.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Et stikkspill for én spiller mot datamaskinen.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Du vant!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Jeg vant!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Uavgjort</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Slutt</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Datamaskinen</translation>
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
        <translation>Hjelp</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Avgi stikk</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Trekk kort</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Tarvel</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Datamaskinen</translation>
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
        <translation>Hva heter du?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Skriv inn et navn.</translation>
    </message>
</context>
</TS>
