<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>ハートのエース</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>ハートの7</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>ハートの8</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>ハートの9</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>ハートの10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>ハートのジャック</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>ハートのクイーン</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>ハートのキング</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>スペードのエース</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>スペードの7</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>スペードの8</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>スペードの9</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>スペードの10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>スペードのジャック</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>スペードのクイーン</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>スペードのキング</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>ダイヤのエース</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>ダイヤの7</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>ダイヤの8</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>ダイヤの9</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>ダイヤの10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>ダイヤのジャック</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>ダイヤのクイーン</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>ダイヤのキング</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>クラブのエース</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>クラブの7</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>クラブの8</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>クラブの9</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>クラブの10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>クラブのジャック</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>クラブのクイーン</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>クラブのキング</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1 (あなたの手札)</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>あなたの手札の空き</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>トリックの %1 枚目: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>トリックの %1 枚目: なし</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>コンピューターの手札の空き</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>コンピューターの手札: 1 枚</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>コンピューターの手札: %1 枚</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>直前のトリックはあなたの勝ち</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>直前のトリックはコンピューターの勝ち</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>トリックの勝者の表示なし</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Tarvel について</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel バージョン %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>作: Tarvel 開発チーム</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel は自由にコピーして配布できます。改変せずにお渡しください。</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>コンピューターと対戦する 1 人用のトリックテイキング カードゲームです。</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>あなたの勝ち！</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>私の勝ち！</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>パス(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>引く(&amp;D)</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>ヘルプ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Tarvel について(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>ようこそ、Tarvel へ！</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>お名前:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>名前を入力してください。</translation>
    </message>
</context>
</TS>
