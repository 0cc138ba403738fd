<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>As kier</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Siódemka kier</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Ósemka kier</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Dziewiątka kier</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Dziesiątka kier</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Walet kier</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Dama kier</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Król kier</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As pik</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Siódemka pik</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Ósemka pik</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Dziewiątka pik</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Dziesiątka pik</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Walet pik</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Dama pik</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Król pik</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As karo</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Siódemka karo</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Ósemka karo</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Dziewiątka karo</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Dziesiątka karo</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Walet karo</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Dama karo</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Król karo</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As trefl</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Siódemka trefl</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Ósemka trefl</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Dziewiątka trefl</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Dziesiątka trefl</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Walet trefl</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Dama trefl</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Król trefl</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, w twojej ręce</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Puste miejsce w twojej ręce</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Karta lewy nr %1: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Karta lewy nr %1: brak</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Puste miejsce w ręce komputera</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Ręka komputera: 1 karta</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Ręka komputera: %1 karty</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Ostatnia lewa jest twoja</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Ostatnią lewę wziął komputer</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Nie pokazano zwycięzcy lewy</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel wersja %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Autorzy: twórcy programu Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Tarvel można swobodnie kopiować i rozdawać. Przekaż go dalej bez zmian.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Lewowa gra karciana dla jednego gracza przeciwko komputerowi.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Wygrywasz!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Wygrywam!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Komputer</translation>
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
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>&amp;Oddaj lewę</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Dobierz</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Witaj w grze karcianej Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Podaj imię:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Wpisz imię.</translation>
    </message>
</context>
</TS>
