<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>As de cors</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Set de cors</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Vuit de cors</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Nou de cors</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Deu de cors</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Valet de cors</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Dama de cors</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Rei de cors</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de piques</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Set de piques</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Vuit de piques</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Nou de piques</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Deu de piques</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Valet de piques</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Dama de piques</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Rei de piques</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de diamants</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Set de diamants</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Vuit de diamants</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Nou de diamants</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Deu de diamants</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Valet de diamants</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Dama de diamants</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Rei de diamants</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de trèvols</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Set de trèvols</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Vuit de trèvols</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Nou de trèvols</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Deu de trèvols</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Valet de trèvols</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Dama de trèvols</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Rei de trèvols</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, a la vostra mà</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Lloc buit a la vostra mà</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Carta %1 de la basa: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Carta %1 de la basa: buida</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Lloc buit a la mà de l&apos;ordinador</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Mà de l&apos;ordinador: 1 carta</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Mà de l&apos;ordinador: %1 cartes</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Heu guanyat la basa anterior</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>L&apos;ordinador ha guanyat la basa anterior</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>No es mostra qui ha guanyat la basa</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Quant a Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel versió %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Escrit pels desenvolupadors de Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel es pot copiar i regalar lliurement. Si el passeu a altres, feu-ho sense canvis.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Un joc de cartes de bases per a un jugador contra l&apos;ordinador.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Heu guanyat!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>He guanyat!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Empat</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Ordinador</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Dona la basa</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Roba cartes</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Partida &amp;nova</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a Tarvel</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Ordinador</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Us donem la benvinguda a Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Com us dieu?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Escriviu un nom.</translation>
    </message>
</context>
</TS>
