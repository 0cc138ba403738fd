<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttaässä</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttaseiska</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttakasi</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttaysi</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttakymppi</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttajätkä</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttarouva</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Herttakuningas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Pataässä</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Pataseiska</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Patakasi</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Pataysi</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Patakymppi</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Patajätkä</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Patarouva</translation>
    </message>
    <message>
        <source>King of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Patakuningas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutuässä</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutuseiska</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutukasi</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutuysi</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutukymppi</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutujätkä</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruuturouva</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ruutukuningas</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristiässä</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristiseiska</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristikasi</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristiysi</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristikymppi</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristijätkä</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristirouva</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>Ristikuningas</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <extracomment>Spoken by screen readers for a card of the player&apos;s hand, which the player can click to play. %1 is the card&apos;s name (&quot;Ace of hearts&quot;).</extracomment>
        <translation>%1, kädessäsi</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <extracomment>Spoken by screen readers for one of the player&apos;s four places that holds no card.</extracomment>
        <translation>Tyhjä paikka kädessäsi</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <extracomment>Spoken by screen readers for a card of the trick in play. %1 is its place, 1 to 8 in the order the cards were played; %2 is the card&apos;s name (&quot;Ace of hearts&quot;).</extracomment>
        <translation>Tikin kortti %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <extracomment>Spoken by screen readers for a place of the trick that no card has reached yet. %1 is the place, 1 to 8 in the order of play.</extracomment>
        <translation>Tikin kortti %1: tyhjä</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <extracomment>Spoken by screen readers for a place of the computer&apos;s hand that holds no card.</extracomment>
        <translation>Tyhjä paikka tietokoneen kädessä</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <extracomment>Spoken by screen readers for the box in the table&apos;s top left corner, whose arrow shows who won the last trick.</extracomment>
        <translation>Otit edellisen tikin</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <extracomment>Spoken by screen readers for the arrow box in the table&apos;s corner (see &quot;You won the last trick&quot;).</extracomment>
        <translation>Tietokone otti edellisen tikin</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <extracomment>Spoken by screen readers for the arrow box in the table&apos;s corner while it shows no arrow.</extracomment>
        <translation>Tikin ottajaa ei näytetä</translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s hand: %n card(s)</source>
        <extracomment>Spoken by screen readers for each back of the computer&apos;s hand. The hand holds at most four cards, so %n is 1, 2, 3 or 4.</extracomment>
        <translation>
            <numerusform>Tietokoneen käsi: %n kortti</numerusform>
            <numerusform>Tietokoneen käsi: %n korttia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <extracomment>Title of the About box&apos;s window.</extracomment>
        <translation>Tietoja Tarvelista</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <extracomment>The About box&apos;s first line under the logo. %1 is the version number (&quot;1.0&quot;). Room: one bold 9.75-point line across the 247 pixels the box shows, about 40 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>Tarvel, versio %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <extracomment>The About box&apos;s credit line. Room: one bold 9.75-point line across the 247 pixels the box shows, about 40 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>Tekijät: Tarvelin kehittäjät</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <extracomment>The About box&apos;s last lines, on passing the game on. Room: two lines of 249 pixels in the 8-point face, about 49 characters each of the English; a longer text is set smaller.</extracomment>
        <translation>Tarvelia saa vapaasti kopioida ja jakaa. Välitä se eteenpäin muuttamattomana.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <extracomment>Printed by &quot;tarvel --help&quot; in a terminal, under the line of usage.</extracomment>
        <translation>Tikkipeli, jossa yksi pelaaja pelaa tietokonetta vastaan.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <extracomment>The result under both scores when the player took more points; &quot;I&quot; in the results is the computer. Large green type: room 289 x 56 pixels at 36-point bold, about 13 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>Voitit!</translation>
    </message>
    <message>
        <source>I win!</source>
        <extracomment>The result when the computer took more points: the computer speaks. Room as for &quot;You win!&quot;.</extracomment>
        <translation>Minä voitin!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <extracomment>The result when both took the same points. Room as for &quot;You win!&quot;.</extracomment>
        <translation>Tasapeli</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The heading of the dialog that closes every game, in large red type over the row with the player&apos;s name and score (and the dialog&apos;s window name). The game is over: a heading, not a status. Room: 319 x 64 pixels above the name row in 48-point bold, about 9 characters of the English face; a longer word, or one with letters below the line, is set smaller so that every letter stays whole.</extracomment>
        <translation>Peli päättyi</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <extracomment>Names the computer&apos;s row, beside its score and under the player&apos;s name. Room: one line of 257 pixels in 18 points, about 21 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>Kone</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The dialog&apos;s one button, which closes it; the table then keeps the last trick in view. Room: 102 x 31 pixels, about 20 characters. &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the window that shows the rules of the game.</extracomment>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <extracomment>Button on the table, offered when the computer has just taken the player&apos;s lead and the player could take it back: the player gives the trick up, the computer wins it with its point cards and leads next. A player&apos;s word for giving up a trick, not a window&apos;s Close. Room: 70 x 31 pixels inside the button, about 13 characters of the English 8-point face; a longer text is set smaller. &amp; marks the access key.</extracomment>
        <translation>&amp;Luovuta tikki</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <extracomment>Button on the table after each trick: both hands are refilled from the deck and the winner of the trick leads. Room: 70 x 31 pixels, about 12 characters of the English 8-point face; a longer text is set smaller. &amp; marks the access key.</extracomment>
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
        <extracomment>Menu item: closes the table, which ends the program.</extracomment>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu&apos;s title; its item &quot;H&amp;elp&quot; opens the rules. The two need different access keys.</extracomment>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <extracomment>Item of the Help menu (F1): opens the window with the rules of the game.</extracomment>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Item of the Help menu: opens the About box with the game&apos;s name and version.</extracomment>
        <translation>&amp;Tietoja Tarvelista</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <extracomment>Heading over the computer&apos;s cards on the table, naming the other side. Room: one line of 161 x 25 pixels in 13.5-point bold, about 17 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>Kone</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <extracomment>First line of the dialog that asks for the player&apos;s name before the game. Room: one line of 177 x 17 pixels, about 34 characters of the English 8-point face; a longer text (or the question below) sets both lines smaller.</extracomment>
        <translation>Hei, tervetuloa Tarvel-korttipeliin!</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>Shown left of the box where the player types a name, and spoken by screen readers as that box&apos;s name. Room: one line of 100 x 17 pixels, about 18 characters of the English 8-point face, which it fills; a longer text sets both lines of the dialog smaller.</extracomment>
        <translation>Mikä on nimesi?</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: starts the game with the name typed. Room: 102 x 31 pixels, about 20 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program without playing. Room: 102 x 31 pixels, about 20 characters.</extracomment>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <extracomment>Message shown when OK is pressed with no name typed.</extracomment>
        <translation>Kirjoita nimi.</translation>
    </message>
</context>
</TS>
