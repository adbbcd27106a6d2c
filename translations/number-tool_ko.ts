<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Answer</name>
    <message>
        <source>Impossible</source>
        <extracomment>The answer when a question has no answer within the numbers the program computes with.</extracomment>
        <translation>계산할 수 없음</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answer to &quot;Is the number prime?&quot;.</extracomment>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The answer to &quot;Is the number prime?&quot;.</extracomment>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Number Tool</source>
        <extracomment>The window title: the program&apos;s name. Translate it as the desktop entry&apos;s Name.</extracomment>
        <translation>숫자 도구</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>The label before the entry field; &amp;amp; marks the accelerator, which must differ from the four buttons&apos; in your language.</extracomment>
        <translation>숫자(&amp;N):</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>What a screen reader calls the entry field: the label without its accelerator and colon.</extracomment>
        <translation>숫자</translation>
    </message>
    <message>
        <source>Factor</source>
        <extracomment>What a screen reader calls the Factor button: its caption without the accelerator.</extracomment>
        <translation>약수</translation>
    </message>
    <message>
        <source>&amp;Factor</source>
        <extracomment>Button that lists all divisors of the number. &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>약수(&amp;F)</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>What a screen reader calls the Square Root button: its caption without the accelerator.</extracomment>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>&amp;Square Root</source>
        <extracomment>Button that simplifies the number&apos;s square root (72 gives 6√2). &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>제곱근(&amp;S)</translation>
    </message>
    <message>
        <source>Prime</source>
        <extracomment>What a screen reader calls the Prime button: its caption without the accelerator and question mark.</extracomment>
        <translation>소수 판별</translation>
    </message>
    <message>
        <source>&amp;Prime?</source>
        <extracomment>Button that answers whether the number is prime; a short question. &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>소수 판별(&amp;P)</translation>
    </message>
    <message>
        <source>As fraction</source>
        <extracomment>What a screen reader calls the As Fraction button: its caption without the accelerator.</extracomment>
        <translation>분수로 변환</translation>
    </message>
    <message>
        <source>As F&amp;raction</source>
        <extracomment>Button that turns a decimal into a fraction (0.75 gives 3/4). &amp;amp; marks the accelerator, unique within the window.</extracomment>
        <translation>분수로 변환(&amp;R)</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the area that shows the answers.</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Answers appear here.</source>
        <extracomment>The hint the empty result area shows.</extracomment>
        <translation>여기에 답이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Number Tool</source>
        <extracomment>The program&apos;s name in menus and software centres; the same as the window title.</extracomment>
        <translation>숫자 도구</translation>
    </message>
    <message>
        <source>Number Analyser</source>
        <extracomment>What kind of program this is, shown under or beside its name in menus.</extracomment>
        <translation>숫자 분석기</translation>
    </message>
    <message>
        <source>List a number&apos;s divisors, simplify its square root, test it for primality or turn a decimal into a fraction</source>
        <extracomment>The menu entry&apos;s tool tip: what the program does, in one line without a full stop.</extracomment>
        <translation>수의 약수를 나열하고, 제곱근을 간단히 하고, 소수인지 판별하거나, 소수점이 있는 수를 분수로 바꿉니다</translation>
    </message>
    <message>
        <source>factor;divisor;prime;square root;radical;surd;fraction;decimal;calculator;</source>
        <extracomment>Search words for menus, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>약수;인수;소인수분해;소수;제곱근;근호;분수;소수점;계산기;factor;divisor;prime;square root;fraction;calculator;</translation>
    </message>
    <message>
        <source>Divisors, square roots, primes and fractions of a number</source>
        <extracomment>One line under the program&apos;s name in a software centre, without a full stop.</extracomment>
        <translation>수의 약수, 제곱근, 소수 여부와 분수</translation>
    </message>
    <message>
        <source>Type a number and Number Tool answers four questions about it at the press of a button:</source>
        <extracomment>A software centre&apos;s description: the paragraph before the list of the four answers.</extracomment>
        <translation>수를 입력하면 버튼 한 번으로 숫자 도구가 그 수에 대한 네 가지 질문에 답합니다:</translation>
    </message>
    <message>
        <source>all its divisors, in ascending order;</source>
        <extracomment>A software centre&apos;s description: the first answer in the list.</extracomment>
        <translation>오름차순으로 나열한 모든 약수</translation>
    </message>
    <message>
        <source>its simplified square root, such as 6√2 for 72;</source>
        <extracomment>A software centre&apos;s description: the second answer in the list. 6√2 is the square root of 72.</extracomment>
        <translation>간단히 나타낸 제곱근(예: 72는 6√2)</translation>
    </message>
    <message>
        <source>whether it is prime;</source>
        <extracomment>A software centre&apos;s description: the third answer in the list.</extracomment>
        <translation>소수인지 여부</translation>
    </message>
    <message>
        <source>for a decimal, the fraction it stands for, such as 3/4 for 0.75.</source>
        <extracomment>A software centre&apos;s description: the last answer in the list. Write 0.75 with your language&apos;s decimal separator.</extracomment>
        <translation>소수점이 있는 수의 경우 그 수에 해당하는 분수(예: 0.75는 3/4)</translation>
    </message>
    <message>
        <source>The buttons follow every keystroke: each is enabled only when its answer makes sense for the number typed, and its tool tip says why when it is not. The arithmetic is exact 32-bit integer and single-precision arithmetic, and every answer is instant.</source>
        <extracomment>A software centre&apos;s description: the paragraph after the list.</extracomment>
        <translation>버튼은 키를 누를 때마다 바로 바뀝니다. 각 버튼은 입력한 수에 대해 답이 의미가 있을 때만 활성화되며, 비활성화되었을 때는 풍선 도움말에 그 이유가 표시됩니다. 계산은 정확한 32비트 정수 연산과 단정밀도 연산으로 이루어지며, 모든 답이 즉시 나옵니다.</translation>
    </message>
    <message>
        <source>The simplified square root of 72</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>간단히 나타낸 72의 제곱근</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>Type a number, such as %1 or %2</source>
        <extracomment>The hint in the empty entry field. %1 is a whole number (72), %2 a decimal (0.75).</extracomment>
        <translation>%1 또는 %2 같은 수를 입력하십시오</translation>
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
        <translation>&apos;약수&apos;</translation>
    </message>
    <message>
        <source>Square Root</source>
        <extracomment>The Square Root button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>&apos;제곱근&apos;</translation>
    </message>
    <message>
        <source>Prime</source>
        <extracomment>The Prime button&apos;s name in the sentence under the buttons; use its caption without the accelerator and question mark.</extracomment>
        <translation>&apos;소수 판별&apos;</translation>
    </message>
    <message>
        <source>As Fraction</source>
        <extracomment>The As Fraction button&apos;s name in the sentence under the buttons; use its caption without the accelerator.</extracomment>
        <translation>&apos;분수로 변환&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the field is not filled: type a number.</source>
        <comment>%1 are off because the field is not filled: type a number.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list (&quot;Factor and Prime&quot;); the form follows their number.</extracomment>
        <translation>
            <numerusform>입력란이 비어 있어 %1 버튼을 사용할 수 없습니다. 수를 입력하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the field is not filled: type a number.</source>
        <extracomment>Under the buttons, when the entry field is empty.</extracomment>
        <translation>입력란이 비어 있어 버튼 네 개를 모두 사용할 수 없습니다. 수를 입력하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is too big: use a number from %2 to %3.</source>
        <comment>%1 are off because the number is too big: use a number from %2 to %3.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; %2 and %3 are the smallest and largest numbers allowed.</extracomment>
        <translation>
            <numerusform>수가 너무 커서 %1 버튼을 사용할 수 없습니다. %2에서 %3 사이의 수를 입력하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is too big: use a number from %1 to %2.</source>
        <extracomment>Under the buttons. %1 and %2 are the smallest and largest numbers allowed (-2,147,483,647 and 999,999,999).</extracomment>
        <translation>수가 너무 커서 버튼 네 개를 모두 사용할 수 없습니다. %1에서 %2 사이의 수를 입력하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is an integer: type a decimal, such as %2.</source>
        <comment>%1 are off because the number is an integer: type a decimal, such as %2.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; %2 is an example decimal (0.75).</extracomment>
        <translation>
            <numerusform>수가 정수여서 %1 버튼을 사용할 수 없습니다. %2처럼 소수점이 있는 수를 입력하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is an integer: type a decimal, such as %1.</source>
        <extracomment>Under the buttons. %1 is an example decimal (0.75).</extracomment>
        <translation>수가 정수여서 버튼 네 개를 모두 사용할 수 없습니다. %1처럼 소수점이 있는 수를 입력하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is not an integer: type a whole number.</source>
        <comment>%1 are off because the number is not an integer: type a whole number.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; the form follows their number.</extracomment>
        <translation>
            <numerusform>수가 정수가 아니어서 %1 버튼을 사용할 수 없습니다. 정수를 입력하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is not an integer: type a whole number.</source>
        <extracomment>Under the buttons, when the number has a fractional part.</extracomment>
        <translation>수가 정수가 아니어서 버튼 네 개를 모두 사용할 수 없습니다. 정수를 입력하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is off because the number is negative: type a whole number of 0 or more.</source>
        <comment>%1 are off because the number is negative: type a whole number of 0 or more.</comment>
        <extracomment>Under the buttons. %1 names one to three buttons as a list; the form follows their number.</extracomment>
        <translation>
            <numerusform>수가 음수여서 %1 버튼을 사용할 수 없습니다. 0 이상의 정수를 입력하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>All four buttons are off because the number is negative: type a whole number of 0 or more.</source>
        <extracomment>Under the buttons, when the number is negative.</extracomment>
        <translation>수가 음수여서 버튼 네 개를 모두 사용할 수 없습니다. 0 이상의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of the reasons under the buttons, one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after a keystroke or paste the entry field refused. %1 is the refused text, quoted.</extracomment>
        <translation>%1: 수가 아닙니다. 숫자, 소수점 하나, 맨 앞의 빼기 부호만 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>A space is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after the entry field refused a space (typed, pasted or from an input method).</extracomment>
        <translation>공백: 수가 아닙니다. 숫자, 소수점 하나, 맨 앞의 빼기 부호만 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>The invisible character %1 is not a number: only digits, one decimal separator and a leading minus can be entered.</source>
        <extracomment>Under the buttons after the entry field refused a character that draws nothing, such as a zero width space. %1 is its code point and Unicode name, &quot;U+200B ZERO WIDTH SPACE&quot;, which stays as it is.</extracomment>
        <translation>보이지 않는 문자 %1: 수가 아닙니다. 숫자, 소수점 하나, 맨 앞의 빼기 부호만 입력할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>number-tool: the window could not be opened: the platform %1 could not be started.</source>
        <extracomment>On standard error. %1 is the name of a Qt platform plugin, such as &quot;offscreen&quot; or &quot;vnc&quot;.</extracomment>
        <translation>number-tool: 창을 열 수 없습니다: %1 플랫폼을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1.</source>
        <extracomment>On standard error. %1 is where the display server was looked for, such as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>number-tool: 창을 열 수 없습니다: %1에서 응답하는 디스플레이 서버가 없습니다.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 or %2.</source>
        <extracomment>On standard error. %1 and %2 are where the display servers were looked for: &quot;WAYLAND_DISPLAY=wayland-0&quot; and &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>number-tool: 창을 열 수 없습니다: %1 또는 %2에서 응답하는 디스플레이 서버가 없습니다.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 through the platform %2.</source>
        <extracomment>On standard error. %1 is where the display server was looked for, such as &quot;DISPLAY=:0&quot;; %2 the Qt platform plugin, &quot;xcb&quot; or &quot;wayland&quot;.</extracomment>
        <translation>number-tool: 창을 열 수 없습니다: %2 플랫폼을 통해 %1에서 응답하는 디스플레이 서버가 없습니다.</translation>
    </message>
    <message>
        <source>number-tool: the window could not be opened: no display server answered at %1 or %2 through the platform %3.</source>
        <extracomment>On standard error. %1 and %2 are where the display servers were looked for; %3 is the Qt platform plugin, &quot;xcb&quot; or &quot;wayland&quot;.</extracomment>
        <translation>number-tool: 창을 열 수 없습니다: %3 플랫폼을 통해 %1 또는 %2에서 응답하는 디스플레이 서버가 없습니다.</translation>
    </message>
    <message>
        <source>number-tool: a desktop session is needed to open the window, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>On standard error, when the program is started outside a graphical session. Keep the variable names.</extracomment>
        <translation>number-tool: 창을 열려면 데스크톱 세션이 필요하지만 DISPLAY와 WAYLAND_DISPLAY가 모두 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Factor number.</source>
        <extracomment>Tool tip of the Factor button: it lists all divisors of the number typed. A short imperative.</extracomment>
        <translation>수의 약수를 모두 구합니다.</translation>
    </message>
    <message>
        <source>Find algebraic square root of number.</source>
        <extracomment>Tool tip of the Square Root button: it simplifies the square root, e.g. 72 gives 6√2.</extracomment>
        <translation>수의 제곱근을 간단히 나타냅니다.</translation>
    </message>
    <message>
        <source>Find whether number is prime.</source>
        <extracomment>Tool tip of the Prime button: it answers whether the number is a prime number.</extracomment>
        <translation>수가 소수인지 판별합니다.</translation>
    </message>
    <message>
        <source>Find fractional representation of number.</source>
        <extracomment>Tool tip of the As Fraction button: it turns a decimal into a fraction, e.g. 0.75 gives 3/4.</extracomment>
        <translation>수를 분수로 나타냅니다.</translation>
    </message>
    <message>
        <source>(Disabled because the field is not filled.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the entry field is empty.</extracomment>
        <translation>(입력란이 비어 있어 비활성화됨)</translation>
    </message>
    <message>
        <source>(Disabled because the number is too big.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number typed is beyond the range the buttons work on.</extracomment>
        <translation>(수가 너무 커서 비활성화됨)</translation>
    </message>
    <message>
        <source>(Disabled because the number is an integer.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number is a whole number, so it has no fraction to show.</extracomment>
        <translation>(수가 정수여서 비활성화됨)</translation>
    </message>
    <message>
        <source>(Disabled because the number is not an integer.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: the number has a fractional part.</extracomment>
        <translation>(수가 정수가 아니어서 비활성화됨)</translation>
    </message>
    <message>
        <source>(Disabled because the number is negative.)</source>
        <extracomment>Added to a disabled button&apos;s tool tip: a negative number has no real square root.</extracomment>
        <translation>(수가 음수여서 비활성화됨)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A disabled button&apos;s tool tip: %1 is what the button does, %2 why it is off, in parentheses.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
