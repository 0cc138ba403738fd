<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Herttaässä</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Herttaseiska</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Herttakasi</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Herttaysi</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Herttakymppi</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Herttajätkä</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Herttarouva</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Herttakuningas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pataässä</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Pataseiska</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Patakasi</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Pataysi</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Patakymppi</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Patajätkä</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Patarouva</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Patakuningas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ruutuässä</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Ruutuseiska</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Ruutukasi</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Ruutuysi</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Ruutukymppi</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Ruutujätkä</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ruuturouva</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ruutukuningas</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Ristiässä</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Ristiseiska</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Ristikasi</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Ristiysi</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Ristikymppi</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Ristijätkä</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Ristirouva</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Ristikuningas</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, kädessäsi</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Tyhjä paikka kädessäsi</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Tikin kortti %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Tikin kortti %1: tyhjä</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Tyhjä paikka tietokoneen kädessä</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Tietokoneen käsi: 1 kortti</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Tietokoneen käsi: %1 korttia</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Otit edellisen tikin</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Tietokone otti edellisen tikin</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Tikin ottajaa ei näytetä</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Tietoja Tarvelista</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel, versio %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Tekijät: Tarvelin kehittäjät</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvelia saa kopioida ja antaa eteenpäin vapaasti. Välitä se muuttamattomana.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Tikkipeli, jossa yksi pelaaja pelaa tietokonetta vastaan.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Voitit!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Minä voitin!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Tasapeli</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Peli ohi</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Kone</translation>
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
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Luovuta tikki</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Nosta kortit</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja Tarvelista</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Kone</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Hei, tervetuloa Tarvel-korttipeliin!</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Mikä on nimesi?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Kirjoita nimi.</translation>
    </message>
</context>
</TS>
