<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>하트 에이스</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>하트 7</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>하트 8</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>하트 9</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>하트 10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>하트 잭</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>하트 퀸</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>하트 킹</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>스페이드 에이스</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>스페이드 7</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>스페이드 8</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>스페이드 9</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>스페이드 10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>스페이드 잭</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>스페이드 퀸</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>스페이드 킹</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>다이아몬드 에이스</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>다이아몬드 7</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>다이아몬드 8</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>다이아몬드 9</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>다이아몬드 10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>다이아몬드 잭</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>다이아몬드 퀸</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>다이아몬드 킹</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>클로버 에이스</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>클로버 7</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>클로버 8</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>클로버 9</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>클로버 10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>클로버 잭</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>클로버 퀸</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>클로버 킹</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, 내 손패</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>내 손패의 빈자리</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>트릭의 %1번째 카드: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>트릭의 %1번째 카드: 없음</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>컴퓨터 손패의 빈자리</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>컴퓨터 손패: 1장</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>컴퓨터 손패: %1장</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>지난 트릭은 내가 가져감</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>지난 트릭은 컴퓨터가 가져감</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>트릭을 가져간 쪽 표시 없음</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Tarvel 정보</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel 버전 %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>만든 이: Tarvel 개발자들</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel은 자유롭게 복사하고 나눠 줄 수 있습니다. 고치지 말고 그대로 전해 주세요.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>혼자서 컴퓨터와 트릭을 겨루는 카드 게임입니다.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>이기셨어요!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>제가 이겼어요!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>비겼어요</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>패스(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>카드 뽑기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>도움말(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Tarvel 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>컴퓨터</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>어서 오세요, Tarvel 카드 게임입니다.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>이름을 알려 주세요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
</context>
</TS>
