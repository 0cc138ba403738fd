<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>红桃A</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>红桃7</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>红桃8</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>红桃9</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>红桃10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>红桃J</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>红桃Q</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>红桃K</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>黑桃A</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>黑桃7</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>黑桃8</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>黑桃9</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>黑桃10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>黑桃J</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>黑桃Q</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>黑桃K</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>方块A</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>方块7</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>方块8</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>方块9</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>方块10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>方块J</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>方块Q</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>方块K</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>梅花A</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>梅花7</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>梅花8</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>梅花9</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>梅花10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>梅花J</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>梅花Q</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>梅花K</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1，在你的手牌中</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>你手牌中的空位</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>本墩第 %1 张：%2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>本墩第 %1 张：无</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>电脑手牌中的空位</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>电脑手牌：1 张</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>电脑手牌：%1 张</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>上一墩由你赢得</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>上一墩由电脑赢得</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>未显示上一墩的赢家</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于 Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel 版本 %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>由 Tarvel 开发者编写</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel 可以自由复制和赠送。请原样转交他人。</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>一人对战电脑的吃墩纸牌游戏。</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>我赢了！</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>不出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>摸牌(&amp;D)</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>帮助(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Tarvel(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>欢迎来到 Tarvel 纸牌游戏。</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>你的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名字。</translation>
    </message>
</context>
</TS>
