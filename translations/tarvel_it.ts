<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Asso di cuori</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Sette di cuori</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Otto di cuori</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Nove di cuori</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Dieci di cuori</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Fante di cuori</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Donna di cuori</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Re di cuori</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Asso di picche</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Sette di picche</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Otto di picche</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Nove di picche</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Dieci di picche</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Fante di picche</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Donna di picche</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Re di picche</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Asso di quadri</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Sette di quadri</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Otto di quadri</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Nove di quadri</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Dieci di quadri</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Fante di quadri</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Donna di quadri</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Re di quadri</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Asso di fiori</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Sette di fiori</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Otto di fiori</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Nove di fiori</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Dieci di fiori</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Fante di fiori</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Donna di fiori</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Re di fiori</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, nella tua mano</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Posto vuoto nella tua mano</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Carta %1 della presa: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Carta %1 della presa: vuota</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Posto vuoto nella mano del computer</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Mano del computer: 1 carta</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Mano del computer: %1 carte</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Hai vinto l’ultima presa</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Il computer ha vinto l’ultima presa</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Nessun vincitore della presa mostrato</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni su Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel versione %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Scritto dagli sviluppatori di Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel può essere copiato e regalato liberamente. Passalo ad altri senza modifiche.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Un gioco di carte a prese per un giocatore contro il computer.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Ho vinto io!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fine partita</translation>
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
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Cedi presa</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>Pe&amp;sca</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Tarvel</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Benvenuto nel gioco Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Inserisci un nome.</translation>
    </message>
</context>
</TS>
