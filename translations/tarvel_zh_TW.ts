<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>紅心A</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>紅心7</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>紅心8</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>紅心9</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>紅心10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>紅心J</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>紅心Q</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>紅心K</translation>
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
        <translation>方塊A</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>方塊7</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>方塊8</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>方塊9</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>方塊10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>方塊J</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>方塊Q</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>方塊K</translation>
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
        <translation>這一墩的第 %1 張牌：%2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>這一墩的第 %1 張牌：無</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>電腦手牌中的空位</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>電腦手牌：1 張</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>電腦手牌：%1 張</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>上一墩由你吃下</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>上一墩由電腦吃下</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>未顯示上一墩由誰吃下</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>關於 Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel 版本 %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Tarvel 開發團隊製作</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel 可以自由複製及贈送。轉送時請保持原樣。</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>一人對戰電腦的吃墩紙牌遊戲。</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>你贏了！</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>我贏了！</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>平手</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>放棄此墩(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>補牌(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>說明(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於 Tarvel(&amp;A)</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>電腦</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>歡迎來到 Tarvel 紙牌遊戲。</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>你的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>請輸入名字。</translation>
    </message>
</context>
</TS>
