<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Туз червей</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Семёрка червей</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Восьмёрка червей</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Девятка червей</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Десятка червей</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Валет червей</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Дама червей</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Король червей</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Туз пик</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Семёрка пик</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Восьмёрка пик</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Девятка пик</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Десятка пик</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Валет пик</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Дама пик</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Король пик</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Туз бубён</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Семёрка бубён</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Восьмёрка бубён</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Девятка бубён</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Десятка бубён</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Валет бубён</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Дама бубён</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Король бубён</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Туз треф</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Семёрка треф</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Восьмёрка треф</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Девятка треф</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Десятка треф</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Валет треф</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Дама треф</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Король треф</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, у вас на руках</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Пустое место у вас на руках</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Карта взятки № %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Карта взятки № %1: нет</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Пустое место у компьютера на руках</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Рука компьютера: 1 карта</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Рука компьютера: %1 карты</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Последнюю взятку взяли вы</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Последнюю взятку взял компьютер</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Победитель взятки не показан</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel, версия %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Авторы: разработчики Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel можно свободно копировать и раздавать. Передавайте его без изменений.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Карточная игра на взятки для одного игрока против компьютера.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Ваша взяла!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Моя взяла!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Конец игры</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Компьютер</translation>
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
        <translation>Справка</translation>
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
        <translation>&amp;Добрать</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Добро пожаловать в Tarvel!</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Введите имя.</translation>
    </message>
</context>
</TS>
