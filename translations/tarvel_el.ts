<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CardNames</name>
    <message>
        <source>Ace of hearts</source>
        <translation>Άσος κούπα</translation>
    </message>
    <message>
        <source>Seven of hearts</source>
        <translation>Εφτάρι κούπα</translation>
    </message>
    <message>
        <source>Eight of hearts</source>
        <translation>Οχτάρι κούπα</translation>
    </message>
    <message>
        <source>Nine of hearts</source>
        <translation>Εννιάρι κούπα</translation>
    </message>
    <message>
        <source>Ten of hearts</source>
        <translation>Δεκάρι κούπα</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Βαλές κούπα</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Ντάμα κούπα</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Ρήγας κούπα</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Άσος μπαστούνι</translation>
    </message>
    <message>
        <source>Seven of spades</source>
        <translation>Εφτάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Eight of spades</source>
        <translation>Οχτάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Nine of spades</source>
        <translation>Εννιάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Ten of spades</source>
        <translation>Δεκάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Βαλές μπαστούνι</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Ντάμα μπαστούνι</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Ρήγας μπαστούνι</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Άσος καρό</translation>
    </message>
    <message>
        <source>Seven of diamonds</source>
        <translation>Εφτάρι καρό</translation>
    </message>
    <message>
        <source>Eight of diamonds</source>
        <translation>Οχτάρι καρό</translation>
    </message>
    <message>
        <source>Nine of diamonds</source>
        <translation>Εννιάρι καρό</translation>
    </message>
    <message>
        <source>Ten of diamonds</source>
        <translation>Δεκάρι καρό</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Βαλές καρό</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ντάμα καρό</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ρήγας καρό</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Άσος σπαθί</translation>
    </message>
    <message>
        <source>Seven of clubs</source>
        <translation>Εφτάρι σπαθί</translation>
    </message>
    <message>
        <source>Eight of clubs</source>
        <translation>Οχτάρι σπαθί</translation>
    </message>
    <message>
        <source>Nine of clubs</source>
        <translation>Εννιάρι σπαθί</translation>
    </message>
    <message>
        <source>Ten of clubs</source>
        <translation>Δεκάρι σπαθί</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Βαλές σπαθί</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Ντάμα σπαθί</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Ρήγας σπαθί</translation>
    </message>
    <message>
        <source>%1, in your hand</source>
        <translation>%1, στο χέρι σας</translation>
    </message>
    <message>
        <source>Empty place in your hand</source>
        <translation>Κενή θέση στο χέρι σας</translation>
    </message>
    <message>
        <source>Trick card %1: %2</source>
        <translation>%1ο φύλλο της μπάζας: %2</translation>
    </message>
    <message>
        <source>Trick card %1: empty</source>
        <translation>%1ο φύλλο της μπάζας: κανένα</translation>
    </message>
    <message>
        <source>Empty place in the computer&apos;s hand</source>
        <translation>Κενή θέση στο χέρι του υπολογιστή</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: 1 card</source>
        <translation>Χέρι του υπολογιστή: 1 φύλλο</translation>
    </message>
    <message>
        <source>Computer&apos;s hand: %1 cards</source>
        <extracomment>The hand holds at most four cards, so %1 is 2, 3 or 4.</extracomment>
        <translation>Χέρι του υπολογιστή: %1 φύλλα</translation>
    </message>
    <message>
        <source>You won the last trick</source>
        <translation>Την τελευταία μπάζα την πήρατε εσείς</translation>
    </message>
    <message>
        <source>The computer won the last trick</source>
        <translation>Την τελευταία μπάζα την πήρε ο υπολογιστής</translation>
    </message>
    <message>
        <source>No trick winner shown</source>
        <translation>Δεν φαίνεται ποιος πήρε την μπάζα</translation>
    </message>
</context>
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Σχετικά με το Tarvel</translation>
    </message>
    <message>
        <source>Tarvel Version %1</source>
        <translation>Tarvel, έκδοση %1</translation>
    </message>
    <message>
        <source>Written by the Tarvel developers</source>
        <translation>Από τους δημιουργούς του Tarvel</translation>
    </message>
    <message>
        <source>Tarvel may be copied and given away freely. Please pass it on unchanged.</source>
        <translation>Το Tarvel αντιγράφεται και χαρίζεται ελεύθερα. Δώστε το παρακάτω χωρίς αλλαγές.</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>A card game of tricks for one player against the computer.</source>
        <translation>Παιχνίδι τράπουλας με μπάζες για έναν παίκτη εναντίον του υπολογιστή.</translation>
    </message>
</context>
<context>
    <name>tarvel::GameOverDialog</name>
    <message>
        <source>You win!</source>
        <translation>Κερδίσατε!</translation>
    </message>
    <message>
        <source>I win!</source>
        <translation>Κέρδισα!</translation>
    </message>
    <message>
        <source>It&apos;s A Tie</source>
        <translation>Ισοπαλία</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Ο υπολογιστής</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Εντάξει</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
</context>
<context>
    <name>tarvel::TableWindow</name>
    <message>
        <source>&amp;End Trick</source>
        <translation>Πά&amp;σο</translation>
    </message>
    <message>
        <source>&amp;Draw Cards</source>
        <translation>&amp;Τράβηγμα</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Ο υπολογιστής</translation>
    </message>
</context>
<context>
    <name>tarvel::WelcomeBox</name>
    <message>
        <source>Welcome to the Tarvel card game.</source>
        <translation>Καλώς ήρθατε στο παιχνίδι Tarvel.</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Πώς σας λένε;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Γράψτε ένα όνομα.</translation>
    </message>
</context>
</TS>
