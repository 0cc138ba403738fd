<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Ás de copas</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Sete de copas</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Oito de copas</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Nove de copas</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Dez de copas</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Valete de copas</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Dama de copas</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Rei de copas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Ás de espadas</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Sete de espadas</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Oito de espadas</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Nove de espadas</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Dez de espadas</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Valete de espadas</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Dama de espadas</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Rei de espadas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ás de ouros</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Sete de ouros</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Oito de ouros</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Nove de ouros</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Dez de ouros</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Valete de ouros</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Dama de ouros</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Rei de ouros</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Ás de paus</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Sete de paus</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Oito de paus</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Nove de paus</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Dez de paus</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Valete de paus</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Dama de paus</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Rei de paus</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, na sua mão</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Lugar vazio na sua mão</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>Carta %1 da vaza: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>Carta %1 da vaza: vazia</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Lugar vazio na mão do computador</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Mão do computador: 1 carta</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Mão do computador: %1 cartas</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Você ganhou a última vaza</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>O computador ganhou a última vaza</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Nenhum vencedor de vaza mostrado</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre o Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel versão %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Escrito pelos desenvolvedores do Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>O Tarvel pode ser copiado e distribuído livremente. Repasse-o sem alterações.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Um jogo de vazas para um jogador contra o computador.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Eu venci!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computador</translation>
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
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>Ceder &amp;vaza</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Comprar</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Tarvel</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Boas-vindas ao jogo Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Digite um nome.</translation>
    </message>
</context>
</TS>
