<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Асо купа</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Седмица купа</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Осмица купа</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Деветка купа</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Десетка купа</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Вале купа</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Дама купа</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Поп купа</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Асо пика</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Седмица пика</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Осмица пика</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Деветка пика</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Десетка пика</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Вале пика</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Дама пика</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Поп пика</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Асо каро</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Седмица каро</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Осмица каро</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Деветка каро</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Десетка каро</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Вале каро</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Дама каро</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Поп каро</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Асо спатия</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Седмица спатия</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Осмица спатия</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Деветка спатия</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Десетка спатия</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Вале спатия</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Дама спатия</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Поп спатия</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, в ръката ви</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Празно място в ръката ви</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Карта %1 на масата: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Карта %1 на масата: няма</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Празно място в ръката на компютъра</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Ръката на компютъра: 1 карта</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Ръката на компютъра: %1 карти</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Последната ръка взехте вие</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Последната ръка взе компютърът</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Не е показано кой взе ръката</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Относно Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel, версия %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Създаден от екипа на Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel може свободно да се копира и подарява. Моля, предавайте го без промени.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Игра на карти с взимане на ръце за един играч срещу компютъра.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Спечелихте!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Спечелих!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Равенство</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Добре</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Пас</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Теглене</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова игра</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Помо&amp;щ</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Относно</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Компютър</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Добре дошли в играта Tarvel!</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Как се казвате?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Моля, въведете име.</translation>
    </message>
</context>
</TS>
