<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CardNames</name>
    <message numerus="yes">
        <source>Computer&apos;s hand: %n card(s)</source>
        <extracomment>Spoken by screen readers for each back of the computer&apos;s hand. The hand holds at most four cards, so %n is 1, 2, 3 or 4.</extracomment>
        <translation>
            <numerusform>Computer&apos;s hand: %n card</numerusform>
            <numerusform>Computer&apos;s hand: %n cards</numerusform>
        </translation>
    </message>
</context>
</TS>
