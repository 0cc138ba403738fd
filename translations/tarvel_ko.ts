<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 에이스</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 7</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 8</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 9</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 잭</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 퀸</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>하트 킹</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 에이스</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 7</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 8</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 9</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 잭</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 퀸</translation>
    </message>
    <message>
        <source>King of spades</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>스페이드 킹</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 에이스</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 7</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 8</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 9</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 잭</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 퀸</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>다이아몬드 킹</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 에이스</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 7</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 8</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 9</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 잭</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 퀸</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <extracomment>Spoken by screen readers, never shown: the card&apos;s name as players of your language say it.</extracomment>
        <translation>클로버 킹</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <extracomment>Spoken by screen readers for a card of the player&apos;s hand, which the player can click to play. %1 is the card&apos;s name (&quot;Ace of hearts&quot;).</extracomment>
        <translation>%1, 내 손패</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <extracomment>Spoken by screen readers for one of the player&apos;s four places that holds no card.</extracomment>
        <translation>내 손패의 빈자리</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <extracomment>Spoken by screen readers for a card of the trick in play. %1 is its place, 1 to 8 in the order the cards were played; %2 is the card&apos;s name (&quot;Ace of hearts&quot;).</extracomment>
        <translation>트릭의 %1번째 카드: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <extracomment>Spoken by screen readers for a place of the trick that no card has reached yet. %1 is the place, 1 to 8 in the order of play.</extracomment>
        <translation>트릭의 %1번째 카드: 없음</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <extracomment>Spoken by screen readers for a place of the computer&apos;s hand that holds no card.</extracomment>
        <translation>컴퓨터 손패의 빈자리</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <extracomment>Spoken by screen readers for the box in the table&apos;s top left corner, whose arrow shows who won the last trick.</extracomment>
        <translation>지난 트릭은 내가 가져감</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <extracomment>Spoken by screen readers for the arrow box in the table&apos;s corner (see &quot;You won the last trick&quot;).</extracomment>
        <translation>지난 트릭은 컴퓨터가 가져감</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <extracomment>Spoken by screen readers for the arrow box in the table&apos;s corner while it shows no arrow.</extracomment>
        <translation>트릭을 가져간 쪽 표시 없음</translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s hand: %n card(s)</source>
        <extracomment>Spoken by screen readers for each back of the computer&apos;s hand. The hand holds at most four cards, so %n is 1, 2, 3 or 4.</extracomment>
        <translation>
            <numerusform>컴퓨터 손패: %n장</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <extracomment>Title of the About box&apos;s window.</extracomment>
        <translation>Tarvel 정보</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <extracomment>The About box&apos;s first line under the logo. %1 is the version number (&quot;1.0&quot;). Room: one bold 9.75-point line across the 247 pixels the box shows, about 40 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>Tarvel 버전 %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <extracomment>The About box&apos;s credit line. Room: one bold 9.75-point line across the 247 pixels the box shows, about 40 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>만든 이: Tarvel 개발자들</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <extracomment>The About box&apos;s last lines, on passing the game on. Room: two lines of 249 pixels in the 8-point face, about 49 characters each of the English; a longer text is set smaller.</extracomment>
        <translation>Tarvel은 자유롭게 복사하고 나눠 줄 수 있습니다. 고치지 말고 그대로 전해 주세요.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <extracomment>Printed by &quot;tarvel --help&quot; in a terminal, under the line of usage.</extracomment>
        <translation>혼자서 컴퓨터와 트릭을 겨루는 카드 게임입니다.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <extracomment>The result under both scores when the player took more points; &quot;I&quot; in the results is the computer. Large green type: room 289 x 56 pixels at 36-point bold, about 13 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>이기셨어요!</translation>
    </message>
    <message>
        <source>I win!</source>
        <extracomment>The result when the computer took more points: the computer speaks. Room as for &quot;You win!&quot;.</extracomment>
        <translation>제가 이겼어요!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <extracomment>The result when both took the same points. Room as for &quot;You win!&quot;.</extracomment>
        <translation>비겼어요</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The heading of the dialog that closes every game, in large red type over the row with the player&apos;s name and score (and the dialog&apos;s window name). The game is over: a heading, not a status. Room: 319 x 64 pixels above the name row in 48-point bold, about 9 characters of the English face; a longer word, or one with letters below the line, is set smaller so that every letter stays whole.</extracomment>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <extracomment>Names the computer&apos;s row, beside its score and under the player&apos;s name. Room: one line of 257 pixels in 18 points, about 21 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The dialog&apos;s one button, which closes it; the table then keeps the last trick in view. Room: 102 x 31 pixels, about 20 characters. &amp; marks the access key.</extracomment>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the window that shows the rules of the game.</extracomment>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <extracomment>Button on the table, offered when the computer has just taken the player&apos;s lead and the player could take it back: the player gives the trick up, the computer wins it with its point cards and leads next. A player&apos;s word for giving up a trick, not a window&apos;s Close. Room: 70 x 31 pixels inside the button, about 13 characters of the English 8-point face; a longer text is set smaller. &amp; marks the access key.</extracomment>
        <translation>패스(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <extracomment>Button on the table after each trick: both hands are refilled from the deck and the winner of the trick leads. Room: 70 x 31 pixels, about 12 characters of the English 8-point face; a longer text is set smaller. &amp; marks the access key.</extracomment>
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
        <extracomment>Menu item: closes the table, which ends the program.</extracomment>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu&apos;s title; its item &quot;H&amp;elp&quot; opens the rules. The two need different access keys.</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <extracomment>Item of the Help menu (F1): opens the window with the rules of the game.</extracomment>
        <translation>도움말(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Item of the Help menu: opens the About box with the game&apos;s name and version.</extracomment>
        <translation>Tarvel 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <extracomment>Heading over the computer&apos;s cards on the table, naming the other side. Room: one line of 161 x 25 pixels in 13.5-point bold, about 17 characters of the English face; a longer text is set smaller.</extracomment>
        <translation>컴퓨터</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <extracomment>First line of the dialog that asks for the player&apos;s name before the game. Room: one line of 177 x 17 pixels, about 34 characters of the English 8-point face; a longer text (or the question below) sets both lines smaller.</extracomment>
        <translation>Tarvel 카드 게임에 어서 오세요.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>Shown left of the box where the player types a name, and spoken by screen readers as that box&apos;s name. Room: one line of 100 x 17 pixels, about 18 characters of the English 8-point face, which it fills; a longer text sets both lines of the dialog smaller.</extracomment>
        <translation>이름을 알려 주세요</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: starts the game with the name typed. Room: 102 x 31 pixels, about 20 characters.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program without playing. Room: 102 x 31 pixels, about 20 characters.</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <extracomment>Message shown when OK is pressed with no name typed.</extracomment>
        <translation>이름을 입력하세요.</translation>
    </message>
</context>
</TS>
