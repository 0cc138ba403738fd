<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Kupa ası</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Kupa yedisi</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Kupa sekizi</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Kupa dokuzu</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Kupa onu</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Kupa valesi</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Kupa kızı</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Kupa papazı</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Maça ası</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Maça yedisi</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Maça sekizi</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Maça dokuzu</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Maça onu</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Maça valesi</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Maça kızı</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Maça papazı</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Karo ası</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Karo yedisi</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Karo sekizi</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Karo dokuzu</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Karo onu</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Karo valesi</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Karo kızı</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Karo papazı</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Sinek ası</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Sinek yedisi</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Sinek sekizi</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Sinek dokuzu</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Sinek onu</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Sinek valesi</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Sinek kızı</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Sinek papazı</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, elinizde</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Elinizde boş yer</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Yerdeki %1. kart: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Yerdeki %1. kart: yok</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Bilgisayarın elinde boş yer</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Bilgisayarın elinde 1 kart</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Bilgisayarın elinde %1 kart</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Son eli siz aldınız</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Son eli bilgisayar aldı</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Eli kimin aldığı gösterilmiyor</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Tarvel Hakkında</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel Sürüm %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Yazanlar: Tarvel geliştiricileri</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel serbestçe kopyalanabilir ve dağıtılabilir. Lütfen değiştirmeden aktarın.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Bilgisayara karşı tek kişiyle oynanan, el almaya dayalı bir kart oyunu.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Kazandınız!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Kazandım!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Berabere</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Kart çek</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Bilgisayar</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Kart oyunu Tarvel&apos;e hoş geldiniz.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Adınız nedir?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Lütfen bir ad girin.</translation>
    </message>
</context>
</TS>
