<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Answer</name>
    <message>
        <source>Impossible</source>
        <extracomment>The answer when a question has no answer within the numbers the program computes with.</extracomment>
        <translation>Imposible</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answer to &quot;Is the number prime?&quot;.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The answer to &quot;Is the number prime?&quot;.</extracomment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Number Tool</source>
        <extracomment>The window title: the program&apos;s name. Translate it as the desktop entry&apos;s Name.</extracomment>
        <translation>Herramienta de números</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>The label before the entry field; &amp;amp; marks the accelerator, which must differ from the four buttons&apos; in your language.</extracomment>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>What a screen reader calls the entry field: the label without its accelerator and colon.</extracomment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Factor</source>
        <extracomment>What a screen reader calls the Factor button: its caption without the accelerator.</extracomment>
        <translation>Factorizar</translation>
    </message>
    <message>
        <source>&amp;Factor</source>
        <extracomment>Button that lists all divisors of the number. &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>&amp;Factorizar</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>What a screen reader calls the Square Root button: its caption without the accelerator.</extracomment>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>&amp;Square Root</source>
        <extracomment>Button that simplifies the number&apos;s square root (72 gives 6√2). &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>&amp;Raíz cuadrada</translation>
    </message>
    <message>
        <source>Prime</source>
        <extracomment>What a screen reader calls the Prime button: its caption without the accelerator and question mark.</extracomment>
        <translation>Primo</translation>
    </message>
    <message>
        <source>&amp;Prime?</source>
        <extracomment>Button that answers whether the number is prime; a short question. &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>¿&amp;Primo?</translation>
    </message>
    <message>
        <source>As fraction</source>
        <extracomment>What a screen reader calls the As Fraction button: its caption without the accelerator.</extracomment>
        <translation>Como fracción</translation>
    </message>
    <message>
        <source>As F&amp;raction</source>
        <extracomment>Button that turns a decimal into a fraction (0.75 gives 3/4). &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>&amp;Como fracción</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the area that shows the answers.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Answers appear here.</source>
        <extracomment>The hint the empty result area shows.</extracomment>
        <translation>Las respuestas aparecen aquí.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Number Tool</source>
        <extracomment>The program&apos;s name in menus and software centres; the same as the window title.</extracomment>
        <translation>Herramienta de números</translation>
    </message>
    <message>
        <source>Number Analyser</source>
        <extracomment>What kind of program this is, shown under or beside its name in menus.</extracomment>
        <translation>Analizador de números</translation>
    </message>
    <message>
        <source>List a number&apos;s divisors, simplify its square root, test it for primality or turn a decimal into a fraction</source>
        <extracomment>The menu entry&apos;s tool tip: what the program does, in one line without a full stop.</extracomment>
        <translation>Enumerar los divisores de un número, simplificar su raíz cuadrada, comprobar si es primo o convertir un decimal en fracción</translation>
    </message>
    <message>
        <source>factor;divisor;prime;square root;radical;surd;fraction;decimal;calculator;</source>
        <extracomment>Search words for menus, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>factor;factorizar;factorización;divisor;primo;número primo;raíz cuadrada;radical;fracción;decimal;calculadora;calculator;</translation>
    </message>
    <message>
        <source>Divisors, square roots, primes and fractions of a number</source>
        <extracomment>One line under the program&apos;s name in a software centre, without a full stop.</extracomment>
        <translation>Divisores, raíz cuadrada, primalidad y fracciones de un número</translation>
    </message>
    <message>
        <source>Type a number and Number Tool answers four questions about it at the press of a button:</source>
        <extracomment>A software centre&apos;s description: the paragraph before the list of the four answers.</extracomment>
        <translation>Escriba un número y Herramienta de números responderá a cuatro preguntas sobre él con solo pulsar un botón:</translation>
    </message>
    <message>
        <source>all its divisors, in ascending order;</source>
        <extracomment>A software centre&apos;s description: the first answer in the list.</extracomment>
        <translation>todos sus divisores, en orden ascendente;</translation>
    </message>
    <message>
        <source>its simplified square root, such as 6√2 for 72;</source>
        <extracomment>A software centre&apos;s description: the second answer in the list. 6√2 is the square root of 72.</extracomment>
        <translation>su raíz cuadrada simplificada, como 6√2 para 72;</translation>
    </message>
    <message>
        <source>whether it is prime;</source>
        <extracomment>A software centre&apos;s description: the third answer in the list.</extracomment>
        <translation>si es primo;</translation>
    </message>
    <message>
        <source>for a decimal, the fraction it stands for, such as 3/4 for 0.75.</source>
        <extracomment>A software centre&apos;s description: the last answer in the list. Write 0.75 with your language&apos;s decimal separator.</extracomment>
        <translation>si es decimal, la fracción que representa, como 3/4 para 0,75.</translation>
    </message>
    <message>
        <source>The buttons follow every keystroke: each is enabled only when its answer makes sense for the number typed, and its tool tip says why when it is not. The arithmetic is exact 32-bit integer and single-precision arithmetic, and every answer is instant.</source>
        <extracomment>A software centre&apos;s description: the paragraph after the list.</extracomment>
        <translation>Los botones se actualizan con cada pulsación de tecla: cada uno solo se activa cuando su respuesta tiene sentido para el número escrito y, si no, su ayuda emergente explica el motivo. Los cálculos usan aritmética exacta de enteros de 32 bits y de precisión simple, y todas las respuestas son instantáneas.</translation>
    </message>
    <message>
        <source>The simplified square root of 72</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La raíz cuadrada simplificada de 72</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>Type a number, such as %1 or %2</source>
        <extracomment>The hint in the empty entry field. %1 is a whole number (72), %2 a decimal (0.75).</extracomment>
        <translation>Escriba un número, como %1 o %2</translation>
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
        <translation>Factorizar</translation>
    </message>
    <message>
        <source>Square Root</source>
        <extracomment>The Square Root button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Prime</source>
        <extracomment>The Prime button&apos;s name in the sentence under the buttons; use its caption without the accelerator and question mark.</extracomment>
        <translation>Primo</translation>
    </message>
    <message>
        <source>As Fraction</source>
        <extracomment>The As Fraction button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>Como fracción</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the field is not filled: type a number.</source>
        <comment>%1 are off because the field is not filled: type a number.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list (&quot;Factor and Prime&quot;); the form follows their number.</extracomment>
        <translation>
            <numerusform>El botón %1 está desactivado porque el campo está vacío: escriba un número.</numerusform>
            <numerusform>Los botones %1 están desactivados porque el campo está vacío: escriba un número.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the field is not filled: type a number.</source>
        <extracomment>Under the buttons, when the entry field is empty.</extracomment>
        <translation>Los cuatro botones están desactivados porque el campo está vacío: escriba un número.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is too big: use a number from %2 to %3.</source>
        <comment>%1 are off because the number is too big: use a number from %2 to %3.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; %2 and %3 are the smallest and largest numbers allowed.</extracomment>
        <translation>
            <numerusform>El botón %1 está desactivado porque el número es demasiado grande: use un número entre %2 y %3.</numerusform>
            <numerusform>Los botones %1 están desactivados porque el número es demasiado grande: use un número entre %2 y %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is too big: use a number from %1 to %2.</source>
        <extracomment>Under the buttons. %1 and %2 are the smallest and largest numbers allowed (-2,147,483,647 and 999,999,999).</extracomment>
        <translation>Los cuatro botones están desactivados porque el número es demasiado grande: use un número entre %1 y %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is an integer: type a decimal, such as %2.</source>
        <comment>%1 are off because the number is an integer: type a decimal, such as %2.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; %2 is an example decimal (0.75).</extracomment>
        <translation>
            <numerusform>El botón %1 está desactivado porque el número es entero: escriba un número decimal, como %2.</numerusform>
            <numerusform>Los botones %1 están desactivados porque el número es entero: escriba un número decimal, como %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is an integer: type a decimal, such as %1.</source>
        <extracomment>Under the buttons. %1 is an example decimal (0.75).</extracomment>
        <translation>Los cuatro botones están desactivados porque el número es entero: escriba un número decimal, como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is not an integer: type a whole number.</source>
        <comment>%1 are off because the number is not an integer: type a whole number.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; the form follows their number.</extracomment>
        <translation>
            <numerusform>El botón %1 está desactivado porque el número no es entero: escriba un número entero.</numerusform>
            <numerusform>Los botones %1 están desactivados porque el número no es entero: escriba un número entero.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is not an integer: type a whole number.</source>
        <extracomment>Under the buttons, when the number has a fractional part.</extracomment>
        <translation>Los cuatro botones están desactivados porque el número no es entero: escriba un número entero.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is negative: type a whole number of 0 or more.</source>
        <comment>%1 are off because the number is negative: type a whole number of 0 or more.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; the form follows their number.</extracomment>
        <translation>
            <numerusform>El botón %1 está desactivado porque el número es negativo: escriba un número entero igual o mayor que 0.</numerusform>
            <numerusform>Los botones %1 están desactivados porque el número es negativo: escriba un número entero igual o mayor que 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is negative: type a whole number of 0 or more.</source>
        <extracomment>Under the buttons, when the number is negative.</extracomment>
        <translation>Los cuatro botones están desactivados porque el número es negativo: escriba un número entero igual o mayor que 0.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of the reasons under the buttons, one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after a keystroke or paste the entry field refused. %1 is the refused text, quoted.</extracomment>
        <translation>%1 no es un número: solo se pueden introducir dígitos, un único separador decimal y un signo menos inicial.</translation>
    </message>
    <message>
        <source>A space is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after the entry field refused a space (typed, pasted or from an input method).</extracomment>
        <translation>Un espacio no es un número: solo se pueden introducir dígitos, un único separador decimal y un signo menos inicial.</translation>
    </message>
    <message>
        <source>The invisible character %1 is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after the entry field refused a character that draws nothing, such as a zero width space. %1 is its code point and Unicode name, &quot;U+200B ZERO WIDTH SPACE&quot;, which stays as it is.</extracomment>
        <translation>El carácter invisible %1 no es un número: solo se pueden introducir dígitos, un único separador decimal y un signo menos inicial.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>number-tool: the window could not be opened: the platform %1 could not be started.</source>
        <extracomment>On standard error. %1 is the name of a Qt platform plugin, such as &quot;offscreen&quot; or &quot;vnc&quot;.</extracomment>
        <translation>number-tool: no se pudo abrir la ventana: no se pudo iniciar la plataforma %1.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1.</source>
        <extracomment>On standard error. %1 is where the display server was looked for, such as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>number-tool: no se pudo abrir la ventana: ningún servidor gráfico respondió en %1.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 or %2.</source>
        <extracomment>On standard error. %1 and %2 are where the display servers were looked for: &quot;WAYLAND_DISPLAY=wayland-0&quot; and &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>number-tool: no se pudo abrir la ventana: ningún servidor gráfico respondió en %1 ni en %2.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 through the platform %2.</source>
        <extracomment>On standard error. %1 is where the display server was looked for, such as &quot;DISPLAY=:0&quot;; %2 the Qt platform plugin, &quot;xcb&quot; or &quot;wayland&quot;.</extracomment>
        <translation>number-tool: no se pudo abrir la ventana: ningún servidor gráfico respondió en %1 a través de la plataforma %2.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 or %2 through the platform %3.</source>
        <extracomment>On standard error. %1 and %2 are where the display servers were looked for; %3 is the Qt platform plugin, &quot;xcb&quot; or &quot;wayland&quot;.</extracomment>
        <translation>number-tool: no se pudo abrir la ventana: ningún servidor gráfico respondió en %1 ni en %2 a través de la plataforma %3.</translation>
    </message>
    <message>
        <source>number-tool: a desktop session is needed to open the window, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>On standard error, when the program is started outside a graphical session. Keep the variable names.</extracomment>
        <translation>number-tool: se necesita una sesión de escritorio para abrir la ventana, pero no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Factor number.</source>
        <extracomment>Tool tip of the Factor button: it lists all divisors of the number typed. A short imperative.</extracomment>
        <translation>Factorizar el número.</translation>
    </message>
    <message>
        <source>Find algebraic square root of number.</source>
        <extracomment>Tool tip of the Square Root button: it simplifies the square root, e.g. 72 gives 6√2.</extracomment>
        <translation>Simplificar la raíz cuadrada del número.</translation>
    </message>
    <message>
        <source>Find whether number is prime.</source>
        <extracomment>Tool tip of the Prime button: it answers whether the number is a prime number.</extracomment>
        <translation>Comprobar si el número es primo.</translation>
    </message>
    <message>
        <source>Find fractional representation of number.</source>
        <extracomment>Tool tip of the As Fraction button: it turns a decimal into a fraction, e.g. 0.75 gives 3/4.</extracomment>
        <translation>Expresar el número como fracción.</translation>
    </message>
    <message>
        <source>(Disabled because the field is not filled.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the entry field is empty.</extracomment>
        <translation>(Desactivado porque el campo está vacío.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is too big.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number typed is beyond the range the buttons work on.</extracomment>
        <translation>(Desactivado porque el número es demasiado grande.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is an integer.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number is a whole number, so it has no fraction to show.</extracomment>
        <translation>(Desactivado porque el número es entero.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is not an integer.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number has a fractional part.</extracomment>
        <translation>(Desactivado porque el número no es entero.)</translation>
    </message>
    <message>
        <source>(Disabled because the number is negative.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: a negative number has no real square root.</extracomment>
        <translation>(Desactivado porque el número es negativo.)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A disabled button&apos;s tool tip: %1 is what the button does, %2 why it is off, in parentheses.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
