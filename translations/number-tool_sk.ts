<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Answer</name>
    <message>
        <source>Impossible</source>
        <extracomment>The answer when a question has no answer within the numbers the program computes with.</extracomment>
        <translation>Nemožné</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answer to &quot;Is the number prime?&quot;.</extracomment>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The answer to &quot;Is the number prime?&quot;.</extracomment>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Number Tool</source>
        <extracomment>The window title: the program&apos;s name. Translate it as the desktop entry&apos;s Name.</extracomment>
        <translation>Nástroj na čísla</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>The label before the entry field; &amp;amp; marks the accelerator, which must differ from the four buttons&apos; in your language.</extracomment>
        <translation>Čí&amp;slo:</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>What a screen reader calls the entry field: the label without its accelerator and colon.</extracomment>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Factor</source>
        <extracomment>What a screen reader calls the Factor button: its caption without the accelerator.</extracomment>
        <translation>Delitele</translation>
    </message>
    <message>
        <source>&amp;Factor</source>
        <extracomment>Button that lists all divisors of the number. &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>&amp;Delitele</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>What a screen reader calls the Square Root button: its caption without the accelerator.</extracomment>
        <translation>Odmocnina</translation>
    </message>
    <message>
        <source>&amp;Square Root</source>
        <extracomment>Button that simplifies the number&apos;s square root (72 gives 6√2). &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>&amp;Odmocnina</translation>
    </message>
    <message>
        <source>Prime</source>
        <extracomment>What a screen reader calls the Prime button: its caption without the accelerator and question mark.</extracomment>
        <translation>Prvočíslo</translation>
    </message>
    <message>
        <source>&amp;Prime?</source>
        <extracomment>Button that answers whether the number is prime; a short question. &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>&amp;Prvočíslo?</translation>
    </message>
    <message>
        <source>As fraction</source>
        <extracomment>What a screen reader calls the As Fraction button: its caption without the accelerator.</extracomment>
        <translation>Na zlomok</translation>
    </message>
    <message>
        <source>As F&amp;raction</source>
        <extracomment>Button that turns a decimal into a fraction (0.75 gives 3/4). &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>Na &amp;zlomok</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the area that shows the answers.</extracomment>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Answers appear here.</source>
        <extracomment>The hint the empty result area shows.</extracomment>
        <translation>Tu sa zobrazia odpovede.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Number Tool</source>
        <extracomment>The program&apos;s name in menus and software centres; the same as the window title.</extracomment>
        <translation>Nástroj na čísla</translation>
    </message>
    <message>
        <source>Number Analyser</source>
        <extracomment>What kind of program this is, shown under or beside its name in menus.</extracomment>
        <translation>Analyzátor čísel</translation>
    </message>
    <message>
        <source>List a number&apos;s divisors, simplify its square root, test it for primality or turn a decimal into a fraction</source>
        <extracomment>The menu entry&apos;s tool tip: what the program does, in one line without a full stop.</extracomment>
        <translation>Vypíše delitele čísla, zjednoduší jeho druhú odmocninu, zistí, či je prvočíslom, alebo prevedie desatinné číslo na zlomok</translation>
    </message>
    <message>
        <source>factor;divisor;prime;square root;radical;surd;fraction;decimal;calculator;</source>
        <extracomment>Search words for menus, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>rozklad;deliteľ;delitele;prvočíslo;odmocnina;druhá odmocnina;zlomok;desatinné číslo;kalkulačka;calculator;</translation>
    </message>
    <message>
        <source>Divisors, square roots, primes and fractions of a number</source>
        <extracomment>One line under the program&apos;s name in a software centre, without a full stop.</extracomment>
        <translation>Delitele, druhé odmocniny, prvočísla a zlomky</translation>
    </message>
    <message>
        <source>Type a number and Number Tool answers four questions about it at the press of a button:</source>
        <extracomment>A software centre&apos;s description: the paragraph before the list of the four answers.</extracomment>
        <translation>Zadajte číslo a Nástroj na čísla vám o ňom po stlačení tlačidla zodpovie štyri otázky:</translation>
    </message>
    <message>
        <source>all its divisors, in ascending order;</source>
        <extracomment>A software centre&apos;s description: the first answer in the list.</extracomment>
        <translation>všetky jeho delitele vo vzostupnom poradí;</translation>
    </message>
    <message>
        <source>its simplified square root, such as 6√2 for 72;</source>
        <extracomment>A software centre&apos;s description: the second answer in the list. 6√2 is the square root of 72.</extracomment>
        <translation>jeho zjednodušená druhá odmocnina, napríklad 6√2 pre 72;</translation>
    </message>
    <message>
        <source>whether it is prime;</source>
        <extracomment>A software centre&apos;s description: the third answer in the list.</extracomment>
        <translation>či je prvočíslom;</translation>
    </message>
    <message>
        <source>for a decimal, the fraction it stands for, such as 3/4 for 0.75.</source>
        <extracomment>A software centre&apos;s description: the last answer in the list. Write 0.75 with your language&apos;s decimal separator.</extracomment>
        <translation>pri desatinnom čísle zlomok, ktorý mu zodpovedá, napríklad 3/4 pre 0,75.</translation>
    </message>
    <message>
        <source>The buttons follow every keystroke: each is enabled only when its answer makes sense for the number typed, and its tool tip says why when it is not. The arithmetic is exact 32-bit integer and single-precision arithmetic, and every answer is instant.</source>
        <extracomment>A software centre&apos;s description: the paragraph after the list.</extracomment>
        <translation>Tlačidlá reagujú na každé stlačenie klávesu: každé je aktívne, len keď má jeho odpoveď pre zadané číslo zmysel, a keď nie je, jeho bublinová nápoveda vysvetlí prečo. Výpočty sú presné, v 32-bitovej celočíselnej aritmetike a v aritmetike s jednoduchou presnosťou, a každá odpoveď je okamžitá.</translation>
    </message>
    <message>
        <source>The simplified square root of 72</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Zjednodušená druhá odmocnina čísla 72</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>Type a number, such as %1 or %2</source>
        <extracomment>The hint in the empty entry field. %1 is a whole number (72), %2 a decimal (0.75).</extracomment>
        <translation>Zadajte číslo, napríklad %1 alebo %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL if your language is written right to left, else LTR; nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReasonLine</name>
    <message>
        <source>Factor</source>
        <extracomment>The Factor button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>Delitele</translation>
    </message>
    <message>
        <source>Square Root</source>
        <extracomment>The Square Root button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>Odmocnina</translation>
    </message>
    <message>
        <source>Prime</source>
        <extracomment>The Prime button&apos;s name in the sentence under the buttons; use its caption without the accelerator and question mark.</extracomment>
        <translation>Prvočíslo</translation>
    </message>
    <message>
        <source>As Fraction</source>
        <extracomment>The As Fraction button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>Na zlomok</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the field is not filled: type a number.</source>
        <comment>%1 are off because the field is not filled: type a number.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list (&quot;Factor and Prime&quot;); the form follows their number.</extracomment>
        <translation>
            <numerusform>Tlačidlo %1 je neaktívne, pretože pole nie je vyplnené: zadajte číslo.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože pole nie je vyplnené: zadajte číslo.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože pole nie je vyplnené: zadajte číslo.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the field is not filled: type a number.</source>
        <extracomment>Under the buttons, when the entry field is empty.</extracomment>
        <translation>Všetky štyri tlačidlá sú neaktívne, pretože pole nie je vyplnené: zadajte číslo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is too big: use a number from %2 to %3.</source>
        <comment>%1 are off because the number is too big: use a number from %2 to %3.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; %2 and %3 are the smallest and largest numbers allowed.</extracomment>
        <translation>
            <numerusform>Tlačidlo %1 je neaktívne, pretože číslo je príliš veľké: zadajte číslo od %2 do %3.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo je príliš veľké: zadajte číslo od %2 do %3.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo je príliš veľké: zadajte číslo od %2 do %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is too big: use a number from %1 to %2.</source>
        <extracomment>Under the buttons. %1 and %2 are the smallest and largest numbers allowed (-2,147,483,647 and 999,999,999).</extracomment>
        <translation>Všetky štyri tlačidlá sú neaktívne, pretože číslo je príliš veľké: zadajte číslo od %1 do %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is an integer: type a decimal, such as %2.</source>
        <comment>%1 are off because the number is an integer: type a decimal, such as %2.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; %2 is an example decimal (0.75).</extracomment>
        <translation>
            <numerusform>Tlačidlo %1 je neaktívne, pretože číslo je celé: zadajte desatinné číslo, napríklad %2.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo je celé: zadajte desatinné číslo, napríklad %2.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo je celé: zadajte desatinné číslo, napríklad %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is an integer: type a decimal, such as %1.</source>
        <extracomment>Under the buttons. %1 is an example decimal (0.75).</extracomment>
        <translation>Všetky štyri tlačidlá sú neaktívne, pretože číslo je celé: zadajte desatinné číslo, napríklad %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is not an integer: type a whole number.</source>
        <comment>%1 are off because the number is not an integer: type a whole number.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; the form follows their number.</extracomment>
        <translation>
            <numerusform>Tlačidlo %1 je neaktívne, pretože číslo nie je celé: zadajte celé číslo.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo nie je celé: zadajte celé číslo.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo nie je celé: zadajte celé číslo.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is not an integer: type a whole number.</source>
        <extracomment>Under the buttons, when the number has a fractional part.</extracomment>
        <translation>Všetky štyri tlačidlá sú neaktívne, pretože číslo nie je celé: zadajte celé číslo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is negative: type a whole number of 0 or more.</source>
        <comment>%1 are off because the number is negative: type a whole number of 0 or more.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; the form follows their number.</extracomment>
        <translation>
            <numerusform>Tlačidlo %1 je neaktívne, pretože číslo je záporné: zadajte celé číslo 0 alebo väčšie.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo je záporné: zadajte celé číslo 0 alebo väčšie.</numerusform>
            <numerusform>Tlačidlá %1 sú neaktívne, pretože číslo je záporné: zadajte celé číslo 0 alebo väčšie.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is negative: type a whole number of 0 or more.</source>
        <extracomment>Under the buttons, when the number is negative.</extracomment>
        <translation>Všetky štyri tlačidlá sú neaktívne, pretože číslo je záporné: zadajte celé číslo 0 alebo väčšie.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of the reasons under the buttons, one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after a keystroke or paste the entry field refused. %1 is the refused text, quoted.</extracomment>
        <translation>%1 nie je číslo: zadať možno iba číslice, jeden desatinný oddeľovač a úvodné znamienko mínus.</translation>
    </message>
    <message>
        <source>A space is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after the entry field refused a space (typed, pasted or from an input method).</extracomment>
        <translation>Medzera nie je číslo: zadať možno iba číslice, jeden desatinný oddeľovač a úvodné znamienko mínus.</translation>
    </message>
    <message>
        <source>The invisible character %1 is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after the entry field refused a character that draws nothing, such as a zero width space. %1 is its code point and Unicode name, &quot;U+200B ZERO WIDTH SPACE&quot;, which stays as it is.</extracomment>
        <translation>Neviditeľný znak %1 nie je číslo: zadať možno iba číslice, jeden desatinný oddeľovač a úvodné znamienko mínus.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>number-tool: the window could not be opened: the platform %1 could not be started.</source>
        <extracomment>On standard error. %1 is the name of a Qt platform plugin, such as &quot;offscreen&quot; or &quot;vnc&quot;.</extracomment>
        <translation>number-tool: okno sa nepodarilo otvoriť: platformu %1 sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1.</source>
        <extracomment>On standard error. %1 is where the display server was looked for, such as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>number-tool: okno sa nepodarilo otvoriť: na %1 neodpovedal žiadny zobrazovací server.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 or %2.</source>
        <extracomment>On standard error. %1 and %2 are where the display servers were looked for: &quot;WAYLAND_DISPLAY=wayland-0&quot; and &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>number-tool: okno sa nepodarilo otvoriť: na %1 ani na %2 neodpovedal žiadny zobrazovací server.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 through the platform %2.</source>
        <extracomment>On standard error. %1 is where the display server was looked for, such as &quot;DISPLAY=:0&quot;; %2 the Qt platform plugin, &quot;xcb&quot; or &quot;wayland&quot;.</extracomment>
        <translation>number-tool: okno sa nepodarilo otvoriť: cez platformu %2 neodpovedal na %1 žiadny zobrazovací server.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 or %2 through the platform %3.</source>
        <extracomment>On standard error. %1 and %2 are where the display servers were looked for; %3 is the Qt platform plugin, &quot;xcb&quot; or &quot;wayland&quot;.</extracomment>
        <translation>number-tool: okno sa nepodarilo otvoriť: cez platformu %3 neodpovedal na %1 ani na %2 žiadny zobrazovací server.</translation>
    </message>
    <message>
        <source>number-tool: a desktop session is needed to open the window, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>On standard error, when the program is started outside a graphical session. Keep the variable names.</extracomment>
        <translation>number-tool: na otvorenie okna je potrebné grafické sedenie, ale nie je nastavená premenná DISPLAY ani WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Factor number.</source>
        <extracomment>Tool tip of the Factor button: it lists all divisors of the number typed. A short imperative.</extracomment>
        <translation>Vypísať všetky delitele čísla.</translation>
    </message>
    <message>
        <source>Find algebraic square root of number.</source>
        <extracomment>Tool tip of the Square Root button: it simplifies the square root, e.g. 72 gives 6√2.</extracomment>
        <translation>Zjednodušiť druhú odmocninu čísla.</translation>
    </message>
    <message>
        <source>Find whether number is prime.</source>
        <extracomment>Tool tip of the Prime button: it answers whether the number is a prime number.</extracomment>
        <translation>Zistiť, či je číslo prvočíslom.</translation>
    </message>
    <message>
        <source>Find fractional representation of number.</source>
        <extracomment>Tool tip of the As Fraction button: it turns a decimal into a fraction, e.g. 0.75 gives 3/4.</extracomment>
        <translation>Vyjadriť číslo zlomkom.</translation>
    </message>
    <message>
        <source>(Disabled because the field is not filled.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the entry field is empty.</extracomment>
        <translation>(Neaktívne, pretože pole nie je vyplnené.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is too big.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number typed is beyond the range the buttons work on.</extracomment>
        <translation>(Neaktívne, pretože číslo je príliš veľké.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is an integer.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number is a whole number, so it has no fraction to show.</extracomment>
        <translation>(Neaktívne, pretože číslo je celé.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is not an integer.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number has a fractional part.</extracomment>
        <translation>(Neaktívne, pretože číslo nie je celé.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is negative.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: a negative number has no real square root.</extracomment>
        <translation>(Neaktívne, pretože číslo je záporné.)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A disabled button&apos;s tool tip: %1 is what the button does, %2 why it is off, in parentheses.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
