<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Туз чирв</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Сімка чирв</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Вісімка чирв</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Дев’ятка чирв</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Десятка чирв</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Валет чирв</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Дама чирв</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Король чирв</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Туз пік</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Сімка пік</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Вісімка пік</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Дев’ятка пік</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Десятка пік</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Валет пік</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Дама пік</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Король пік</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Туз бубон</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Сімка бубон</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Вісімка бубон</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Дев’ятка бубон</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Десятка бубон</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Валет бубон</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Дама бубон</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Король бубон</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Туз треф</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Сімка треф</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Вісімка треф</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Дев’ятка треф</translation>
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
        <translation>Порожнє місце у вас на руках</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Карта взятки № %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Карта взятки № %1: немає</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Порожнє місце в комп’ютера на руках</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Рука комп’ютера: 1 карта</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Рука комп’ютера: %1 карти</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Останню взятку взяли ви</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Останню взятку взяв комп’ютер</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Переможця взятки не показано</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel, версія %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Автори: розробники Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel можна вільно копіювати й дарувати. Передавайте його без змін.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Карткова гра на взятки для одного гравця проти комп’ютера.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Ви виграли!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Я виграв!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Нічия</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Кінець гри</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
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
        <translation>Д&amp;обрати</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Вітаємо в картковій грі Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Ваше ім’я:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Введіть ім’я.</translation>
    </message>
</context>
</TS>
