<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Kőr ász</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Kőr hetes</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Kőr nyolcas</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Kőr kilences</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Kőr tízes</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Kőr bubi</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Kőr dáma</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Kőr király</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pikk ász</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Pikk hetes</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Pikk nyolcas</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Pikk kilences</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Pikk tízes</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Pikk bubi</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Pikk dáma</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Pikk király</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Káró ász</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Káró hetes</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Káró nyolcas</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Káró kilences</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Káró tízes</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Káró bubi</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Káró dáma</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Káró király</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Treff ász</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Treff hetes</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Treff nyolcas</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Treff kilences</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Treff tízes</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Treff bubi</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Treff dáma</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Treff király</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, a kezedben</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Üres hely a kezedben</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Az ütés %1. lapja: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Az ütés %1. lapja: üres</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Üres hely a számítógép kezében</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>A számítógép keze: 1 lap</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>A számítógép keze: %1 lap</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Az utolsó ütést te vitted el</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Az utolsó ütést a számítógép vitte el</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Nincs kijelzett ütésnyertes</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel %1 verzió</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Készítették a Tarvel fejlesztői</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>A Tarvel szabadon másolható és továbbadható. Kérünk, változatlanul add tovább.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Ütéses kártyajáték egy játékosnak a számítógép ellen.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Nyertél!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Nyertem!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Döntetlen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Számítógép</translation>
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
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>Ütés &amp;lezárása</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Húzás</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Köszönt a Tarvel kártyajáték!</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Mi a neved?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Adj meg egy nevet.</translation>
    </message>
</context>
</TS>
