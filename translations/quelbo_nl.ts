<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quelbo Recipe File</source>
        <translation>Over Quelbo Recipe File</translation>
    </message>
    <message>
        <source>Quelbo Recipe File</source>
        <translation>Quelbo Recipe File</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 for %2 %3-bit</source>
        <translation>Versie %1 voor %2 %3-bit</translation>
    </message>
    <message>
        <source>Copyright © 2026‧ the Quelbo Recipe File developers.
Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law.
The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Copyright © 2026‧ de ontwikkelaars van Quelbo Recipe File.
Vrije software onder de GNU General Public License, versie 3 of later: u mag het onder de voorwaarden daarvan delen en wijzigen. Het wordt geleverd ZONDER ENIGE GARANTIE, voor zover de wet dat toestaat.
De licentie staat op https://www.gnu.org/licenses/gpl-3.0.html en, onder Debian, in /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>Report problems to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (see Help &gt; Technical Support for what to send). Home page: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Meld problemen aan &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (onder Help &gt; Technische ondersteuning staat wat u moet meesturen). Website: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>BackupCopy</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fout bij toegang tot pad of bestand: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>I/O-fout van apparaat: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 vereist %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; try &apos;%2 --help&apos;</source>
        <translation>%1; zie &apos;%2 --help&apos;</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>onbekende %1 &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fout bij toegang tot pad of bestand: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>I/O-fout van apparaat: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>I/O-fout van apparaat: %1</translation>
    </message>
    <message>
        <source>%1 already exists; give --overwrite to replace it</source>
        <translation>%1 bestaat al; geef --overwrite om het te vervangen</translation>
    </message>
    <message>
        <source>give the type of %1 with --type</source>
        <translation>geef het type van %1 met --type</translation>
    </message>
    <message>
        <source>%1 and %2 added.</source>
        <translation>%1 en %2 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter</source>
        <translation>
            <numerusform>%n hoofdstuk</numerusform>
            <numerusform>%n hoofdstukken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n hoofdstuk</numerusform>
            <numerusform>%n hoofdstukken</numerusform>
        </translation>
    </message>
    <message>
        <source>give one of --text, --clipboard-text, --cookbook or --mealmaster</source>
        <translation>geef een van --text, --clipboard-text, --cookbook of --mealmaster</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>geef maar een van %1</translation>
    </message>
    <message>
        <source>--delete-after goes with --cookbook only</source>
        <translation>--delete-after hoort alleen bij --cookbook</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 vereist een bestandsnaam</translation>
    </message>
    <message>
        <source>--encoding goes with --mealmaster only</source>
        <translation>--encoding hoort alleen bij --mealmaster</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe written</source>
        <translation>
            <numerusform>%n recept geschreven</numerusform>
            <numerusform>%n recepten geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes written</source>
        <translation>
            <numerusform>%n recept geschreven</numerusform>
            <numerusform>%n recepten geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n teken als &quot;?&quot; geschreven</numerusform>
            <numerusform>%n tekens als &quot;?&quot; geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n teken als &quot;?&quot; geschreven</numerusform>
            <numerusform>%n tekens als &quot;?&quot; geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the ID of a recipe in the trash (see trash BOOK)</source>
        <translation>&apos;%1&apos; is niet de ID van een recept in de prullenbak (zie trash BOOK)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe restored.</source>
        <translation>
            <numerusform>%n recept teruggezet.</numerusform>
            <numerusform>%n recepten teruggezet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes restored.</source>
        <translation>
            <numerusform>%n recept teruggezet.</numerusform>
            <numerusform>%n recepten teruggezet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the IDs are not in the trash of %2</source>
        <translation>%1 van de ID&apos;s staan niet in de prullenbak van %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>several sources are read for the type html only</source>
        <translation>meerdere bronnen worden alleen voor het type html gelezen</translation>
    </message>
    <message>
        <source>standard input (-) is read for the text types mxp, mmf and html only</source>
        <translation>standaardinvoer (-) wordt alleen gelezen voor de teksttypen mxp, mmf en html</translation>
    </message>
</context>
<context>
    <name>BatchPrint</name>
    <message>
        <source>give the PDF file with --pdf</source>
        <translation>geef het PDF-bestand met --pdf</translation>
    </message>
    <message>
        <source>--cards goes with --scope recipe:ID only</source>
        <translation>--cards hoort alleen bij --scope recipe:ID</translation>
    </message>
</context>
<context>
    <name>BatchPrintLauncher</name>
    <message>
        <source>The print helper %1 cannot be started: %2</source>
        <translation>Het afdrukhulpprogramma %1 kan niet worden gestart: %2</translation>
    </message>
</context>
<context>
    <name>BatchSteps</name>
    <message>
        <source>give the selection with --scope</source>
        <translation>geef de selectie met --scope</translation>
    </message>
    <message>
        <source>the ID %1 in --scope %2 is out of range (IDs go up to %3)</source>
        <translation>de ID %1 in --scope %2 valt buiten het bereik (ID&apos;s gaan tot %3)</translation>
    </message>
    <message>
        <source>the selection holds no recipes; nothing was written</source>
        <translation>de selectie bevat geen recepten; er is niets geschreven</translation>
    </message>
    <message>
        <source>a cookbook cannot be standard input or output (-); write ./- for a file named -</source>
        <translation>een kookboek kan geen standaardinvoer of -uitvoer (-) zijn; schrijf ./- voor een bestand met de naam -</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fout bij toegang tot pad of bestand: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchTool</name>
    <message>
        <source>What is taken: file (the whole cookbook), chapter:ID, recipe:ID or query:&quot;QUERY TEXT&quot; (see quelbo-batch query --help).</source>
        <translation>Wat genomen wordt: file (het hele kookboek), chapter:ID, recipe:ID of query:&quot;QUERYTEKST&quot; (zie quelbo-batch query --help).</translation>
    </message>
    <message>
        <source>Creates an empty cookbook.</source>
        <translation>Maakt een leeg kookboek.</translation>
    </message>
    <message>
        <source>Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) unless --overwrite is given.</source>
        <translation>Maakt het lege kookboek BOOK. Een bestaand BOOK blijft behouden (afsluitcode 1), tenzij --overwrite is gegeven.</translation>
    </message>
    <message>
        <source>Replaces an existing BOOK by an empty cookbook.</source>
        <translation>Vervangt een bestaand BOOK door een leeg kookboek.</translation>
    </message>
    <message>
        <source>Prints a cookbook&apos;s chapters and recipes as JSON.</source>
        <translation>Toont de hoofdstukken en recepten van een kookboek als JSON.</translation>
    </message>
    <message>
        <source>Prints the chapters and recipes of BOOK as one JSON object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}, rows in key order, fields in table order, Null as null, texts exactly as stored.</source>
        <translation>Toont de hoofdstukken en recepten van BOOK als één JSON-object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}: rijen in volgorde van de sleutel, velden in de volgorde van de tabel, Null als null, teksten precies zoals ze zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Imports the recipes of a file into a cookbook.</source>
        <translation>Importeert de recepten van een bestand in een kookboek.</translation>
    </message>
    <message>
        <source>The character set of a text file: auto (found in the file, the default), utf-8, windows-1252 or ibm437.</source>
        <translation>De tekenset van een tekstbestand: auto (uit het bestand herkend, de standaard), utf-8, windows-1252 of ibm437.</translation>
    </message>
    <message>
        <source>Reduces runs of spaces, as the import&apos;s option does.</source>
        <translation>Voegt reeksen spaties samen, zoals de optie van het importeren.</translation>
    </message>
    <message>
        <source>After a failure the import goes on (continue, the default) or ends (stop).</source>
        <translation>Na een fout gaat het importeren door (continue, de standaard) of stopt het (stop).</translation>
    </message>
    <message>
        <source>Prints the rows of a query text as JSON lines.</source>
        <translation>Toont de rijen van een querytekst als JSON-regels.</translation>
    </message>
    <message>
        <source>Runs the query text QUERY on BOOK and prints each row as a JSON object, one per line, in the query&apos;s order.

QUERY is the program&apos;s query dialect, the one its search writes, not SQL at large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]]. A condition compares fields and values with =, &lt;&gt;, &lt;, &gt;, &lt;= and &gt;=, LIKE &apos;pattern&apos; and BETWEEN low AND high (both bounds included, in either order), joined by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, LIKE and ORDER BY ignore case and accents.

LIKE takes the wildcards of Access: * for any run of characters and ? for any one character. # is not the any-digit wildcard here, and every other character stands for itself: % and _ are no wildcards, so LIKE &apos;%dip%&apos; looks for names with percent signs in them and, finding none, prints nothing with exit status 0. Write LIKE &apos;*dip*&apos;.

A date goes between # signs. #2026-12-31# reads the same in every locale; #12/31/2026# and the other short forms are read in the order of the locale&apos;s short date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month first.

Everything else (other statements, a list of fields, functions, joins, DESC, more than two ORDER BY fields) is refused with 3075, a field the table lacks with 3061, a table the cookbook lacks with 3078; a text of more than 10,000 comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a text of more than a million characters is refused at once. For general SQL, open the cookbook with sqlite3: sqlite3 BOOK.qcb.</source>
        <translation>Voert de querytekst QUERY uit op BOOK en toont elke rij als JSON-object, één per regel, in de volgorde van de query.

QUERY is het querydialect van het programma, het dialect dat de zoekfunctie schrijft, geen SQL in het algemeen: SELECT * FROM tabel [WHERE voorwaarde] [ORDER BY veld [ASC] [, veld [ASC]]]. Een voorwaarde vergelijkt velden en waarden met =, &lt;&gt;, &lt;, &gt;, &lt;= en &gt;=, LIKE &apos;patroon&apos; en BETWEEN laag AND hoog (beide grenzen inbegrepen, in willekeurige volgorde), verbonden met AND, OR, NOT en haakjes. Teksten staan tussen enkele of dubbele aanhalingstekens; vergelijken, LIKE en ORDER BY negeren hoofdletters en accenten.

LIKE gebruikt de jokertekens van Access: * voor een willekeurige reeks tekens en ? voor precies één teken. # is hier niet het jokerteken voor cijfers, en elk ander teken staat voor zichzelf: % en _ zijn geen jokertekens, dus LIKE &apos;%dip%&apos; zoekt namen met procenttekens erin en toont, als het er geen vindt, niets, met afsluitcode 0. Schrijf LIKE &apos;*dip*&apos;.

Een datum staat tussen #-tekens. #2026-12-31# wordt overal hetzelfde gelezen; #12/31/2026# en de andere korte vormen worden gelezen in de volgorde van de korte datum van de landinstelling (LC_TIME, LANG), dus #12/31/2026# alleen waar de maand vooraan staat.

Al het andere (andere opdrachten, een lijst van velden, functies, joins, DESC, meer dan twee ORDER BY-velden) wordt geweigerd met 3075, een veld dat de tabel niet heeft met 3061, een tabel die het kookboek niet heeft met 3078; een tekst met meer dan 10.000 vergelijkingen (1.000 met LIKE), een LIKE-patroon van meer dan 1.000 tekens of een tekst van meer dan een miljoen tekens wordt meteen geweigerd. Open het kookboek voor algemene SQL met sqlite3: sqlite3 BOOK.qcb.</translation>
    </message>
    <message>
        <source>Exports recipes as text, into another cookbook or to a Meal-Master file.</source>
        <translation>Exporteert recepten als tekst, naar een ander kookboek of naar een Meal-Master-bestand.</translation>
    </message>
    <message>
        <source>Exports a selection of BOOK: the whole cookbook, one chapter, one recipe or the rows of a query text. The text follows the copying and exporting preferences of the settings store. An empty selection writes nothing and ends with exit status 1 (&quot;the selection holds no recipes&quot;), so that an older file is not taken for new output.</source>
        <translation>Exporteert een selectie uit BOOK: het hele kookboek, één hoofdstuk, één recept of de rijen van een querytekst. De tekst volgt de opgeslagen voorkeuren voor kopiëren en exporteren. Een lege selectie schrijft niets en eindigt met afsluitcode 1 (&quot;de selectie bevat geen recepten&quot;), zodat een ouder bestand niet voor nieuwe uitvoer wordt aangezien.</translation>
    </message>
    <message>
        <source>Writes the text file of File &gt; Export; - writes it to stdout.</source>
        <translation>Schrijft het tekstbestand van Bestand &gt; Exporteren; - schrijft het naar stdout.</translation>
    </message>
    <message>
        <source>Writes the text a clipboard copy would hold, all parts joined; - writes it to stdout.</source>
        <translation>Schrijft de tekst die een kopie naar het klembord zou bevatten, alle delen samen; - schrijft hem naar stdout.</translation>
    </message>
    <message>
        <source>The character set of --mealmaster: windows-1252 (the default), ibm437 or utf-8; a character it cannot hold is written as &quot;?&quot;.</source>
        <translation>De tekenset van --mealmaster: windows-1252 (de standaard), ibm437 of utf-8; een teken dat er niet in past, wordt als &quot;?&quot; geschreven.</translation>
    </message>
    <message>
        <source>Then deletes the exported recipes from BOOK, if --confirm yes answers the question.</source>
        <translation>Verwijdert daarna de geëxporteerde recepten uit BOOK, als --confirm yes de vraag beantwoordt.</translation>
    </message>
    <message>
        <source>yes or no (the default): the answer to the question of --delete-after.</source>
        <translation>yes of no (de standaard): het antwoord op de vraag van --delete-after.</translation>
    </message>
    <message>
        <source>Deleted recipes are kept in BOOK&apos;s trash first; when the trash cannot be written, nothing is deleted unless this option says to delete without a copy.</source>
        <translation>Verwijderde recepten gaan eerst naar de prullenbak van BOOK; als de prullenbak niet kan worden geschreven, wordt niets verwijderd, tenzij deze optie zegt zonder kopie te verwijderen.</translation>
    </message>
    <message>
        <source>Prints recipes into a PDF file.</source>
        <translation>Drukt recepten af in een PDF-bestand.</translation>
    </message>
    <message>
        <source>Lays a selection of BOOK out as Quick Print does, with the print settings of the settings store (check boxes, fonts, format and margins), writes the pages to OUT.pdf and prints the number of pages.</source>
        <translation>Zet een selectie uit BOOK op als Snel afdrukken, met de opgeslagen afdrukinstellingen (selectievakjes, lettertypen, opmaak en marges), schrijft de pagina&apos;s naar OUT.pdf en toont het aantal pagina&apos;s.</translation>
    </message>
    <message>
        <source>Prints index cards of that size (3x5, 4x6 or 5x8), both faces one page after the other; with --scope recipe:ID only.</source>
        <translation>Drukt systeemkaarten van dat formaat af (3x5, 4x6 of 5x8), beide kanten na elkaar; alleen met --scope recipe:ID.</translation>
    </message>
    <message>
        <source>The paper by its name (A4, Letter, Legal, ...); without it, the platform&apos;s default paper (Letter where the locale measures in inches, else A4).</source>
        <translation>Het papier bij naam (A4, Letter, Legal, ...); zonder deze optie het standaardpapier van het systeem (Letter waar in inches wordt gemeten, anders A4).</translation>
    </message>
    <message>
        <source>Prints the recipes kept in a cookbook&apos;s trash as JSON lines.</source>
        <translation>Toont de recepten in de prullenbak van een kookboek als JSON-regels.</translation>
    </message>
    <message>
        <source>Prints the recipes kept in the trash of BOOK (deleted in the last 90 days), newest first, one JSON object per line: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, the time in UTC.</source>
        <translation>Toont de recepten in de prullenbak van BOOK (verwijderd in de laatste 90 dagen), nieuwste eerst, één JSON-object per regel: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, de tijd in UTC.</translation>
    </message>
    <message>
        <source>Puts recipes of a cookbook&apos;s trash back.</source>
        <translation>Zet recepten uit de prullenbak van een kookboek terug.</translation>
    </message>
    <message>
        <source>Puts the recipes of BOOK&apos;s trash with these IDs (see trash) back into BOOK, each under the chapter of its chapter&apos;s name (added when missing), and takes them out of the trash. Prints the number restored; an ID not in the trash makes the exit code 1.</source>
        <translation>Zet de recepten met deze ID&apos;s (zie trash) uit de prullenbak van BOOK terug in BOOK, elk in het hoofdstuk met de naam van zijn hoofdstuk (aangemaakt als het ontbreekt), en haalt ze uit de prullenbak. Toont het aantal teruggezette recepten; een ID die niet in de prullenbak staat, geeft afsluitcode 1.</translation>
    </message>
    <message>
        <source>usage: %1 COMMAND ARGUMENT... [OPTION...]
       %1 COMMAND --help
       %1 --help | --version

</source>
        <translation>gebruik: %1 OPDRACHT ARGUMENT... [OPTIE...]
         %1 OPDRACHT --help
         %1 --help | --version

</translation>
    </message>
    <message>
        <source>Runs the procedures of Quelbo Recipe File without windows. Questions get the safe answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure is one line, &quot;quelbo-batch: DESCRIPTION (NUMBER)&quot;, and the error log, when logging is on, keeps the full report. An option&apos;s value follows it as &quot;--option VALUE&quot; or &quot;--option=VALUE&quot;.</source>
        <translation>Voert de procedures van Quelbo Recipe File uit zonder vensters. Vragen krijgen het veilige antwoord (Nee, Annuleren), tenzij een optie iets anders zegt. Meldingen gaan naar stderr; een fout is één regel, &quot;quelbo-batch: BESCHRIJVING (NUMMER)&quot;, en het foutenlogboek houdt, als het aanstaat, het volledige verslag bij. De waarde van een optie volgt erop als &quot;--optie WAARDE&quot; of &quot;--optie=WAARDE&quot;.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a failure was reported, 2 wrong usage. Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.</source>
        <translation>Afsluitcode: 0 gelukt, 1 er is een fout gemeld, 2 verkeerd gebruik. Voer &apos;%1 OPDRACHT --help&apos; uit voor de opties van een opdracht.</translation>
    </message>
    <message>
        <source>usage: %1 %2 </source>
        <translation>gebruik: %1 %2 </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht gegeven</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Appends the recipes to another cookbook, created when missing (a file, not -).</source>
        <translation>Voegt de recepten toe aan een ander kookboek, dat wordt aangemaakt als het ontbreekt (een bestand, niet -).</translation>
    </message>
    <message>
        <source>Writes a Meal-Master file that other recipe programs import, and prints the number of recipes written and of characters written as &quot;?&quot;; - writes the file to stdout and the numbers to stderr.</source>
        <translation>Schrijft een Meal-Master-bestand dat andere receptenprogramma&apos;s importeren, en toont het aantal geschreven recepten en als &quot;?&quot; geschreven tekens; - schrijft het bestand naar stdout en de aantallen naar stderr.</translation>
    </message>
    <message>
        <source>The PDF file to write; - writes it to stdout and the number of pages to stderr.</source>
        <translation>Het PDF-bestand dat wordt geschreven; - schrijft het naar stdout en het aantal pagina&apos;s naar stderr.</translation>
    </message>
    <message>
        <source>Imports the recipes of SOURCE into the cookbook BOOK, as File &gt; Import does, and prints the number of recipes and chapters added. The database types (qcb, otm) read SQLite and Access/Jet files alike, the latter through the quelbo-jetcopy helper. SOURCE - reads a text type (--type mxp, mmf or html) from stdin. Web pages (html) take several SOURCEs, each a saved page or an http:// or https:// address, which is fetched (at most 20 MB within 30 s); a page without schema.org Recipe data ends with exit status 1.</source>
        <translation>Importeert de recepten van SOURCE in het kookboek BOOK, zoals Bestand &gt; Importeren, en toont het aantal toegevoegde recepten en hoofdstukken. De databasetypen (qcb, otm) lezen zowel SQLite- als Access/Jet-bestanden, de laatste via het hulpprogramma quelbo-jetcopy. SOURCE - leest een teksttype (--type mxp, mmf of html) van stdin. Webpagina&apos;s (html) nemen meerdere SOURCEs, elk een opgeslagen pagina of een http://- of https://-adres, dat wordt opgehaald (hoogstens 20 MB binnen 30 s); een pagina zonder schema.org-Recipe-gegevens eindigt met afsluitcode 1.</translation>
    </message>
    <message>
        <source>One of %1; without it, the ending of SOURCE (.htm and .html, or a web address, for html).</source>
        <translation>Een van %1; zonder deze optie de extensie van SOURCE (.htm en .html, of een webadres, voor html).</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8; file names must be valid UTF-8 (rename the file)</source>
        <translation>argument %1 is geen geldige UTF-8; bestandsnamen moeten geldige UTF-8 zijn (geef het bestand een andere naam)</translation>
    </message>
</context>
<context>
    <name>BatchedTransaction</name>
    <message>
        <source>The database engine undid the rows stored in &apos;%1&apos; since the last commit after a failure.</source>
        <translation>Na een fout heeft de database de rijen die sinds de laatste commit in &apos;%1&apos; waren opgeslagen ongedaan gemaakt.</translation>
    </message>
</context>
<context>
    <name>CBTitlePage</name>
    <message>
        <source>Quelbo Recipe File</source>
        <translation>Quelbo Recipe File</translation>
    </message>
</context>
<context>
    <name>ChapterCommands</name>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation>Geef een naam voor het hoofdstuk.</translation>
    </message>
    <message>
        <source>New Chapter</source>
        <translation>Nieuw hoofdstuk</translation>
    </message>
    <message>
        <source>Edit Chapter</source>
        <translation>Hoofdstuk hernoemen</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos;? It holds no recipes.</source>
        <translation>Het hoofdstuk &apos;%1&apos; verwijderen? Het bevat geen recepten.</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos; and its one recipe? It goes to the trash.</source>
        <translation>Het hoofdstuk &apos;%1&apos; en zijn enige recept verwijderen? Het recept gaat naar de prullenbak.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the chapter &apos;%1&apos; and its %Ln recipes? They go to the trash.</source>
        <translation>
            <numerusform>Het hoofdstuk &apos;%1&apos; en zijn %Ln recept verwijderen? Het gaat naar de prullenbak.</numerusform>
            <numerusform>Het hoofdstuk &apos;%1&apos; en zijn %Ln recepten verwijderen? Ze gaan naar de prullenbak.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChapterListForm</name>
    <message>
        <source>Select a chapter</source>
        <translation>Kies een hoofdstuk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Maximum copy length reached. Paste text now and then select OK to resume copying text to the clipboard.</source>
        <translation>Het klembord is vol. Plak de tekst nu en kies daarna OK om verder te kopiëren naar het klembord.</translation>
    </message>
    <message>
        <source>Copy complete. Paste now.</source>
        <translation>Kopiëren voltooid. U kunt nu plakken.</translation>
    </message>
</context>
<context>
    <name>CookbookCommands</name>
    <message>
        <source>Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Quelbo-kookboeken (*.qcb)|*.qcb|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 is the cookbook that is open. A new cookbook cannot take its place; choose another file.</source>
        <translation>%1 is het geopende kookboek. Een nieuw kookboek kan die plaats niet innemen; kies een ander bestand.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 is niet gevonden</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Hoofdstuk</translation>
    </message>
    <message>
        <source>%1 is an Access/Jet database, as cookbooks of the earlier Windows version of the program are. Do you want to convert it into a new cookbook file, %2? The file itself stays as it is.</source>
        <translation>%1 is een Access/Jet-database, zoals de kookboeken van de eerdere Windows-versie van het programma. Wilt u het omzetten in een nieuw kookboek, %2? Het bestand zelf blijft zoals het is.</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. %1 is there already: open it and import recipes into it?</source>
        <translation>Recepten worden in een kookboekbestand bewaard. %1 bestaat al: dat openen en de recepten erin importeren?</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. Make the new cookbook %1 and import recipes into it?</source>
        <translation>Recepten worden in een kookboekbestand bewaard. Het nieuwe kookboek %1 maken en de recepten erin importeren?</translation>
    </message>
    <message>
        <source>%1 is a %2 file of recipes, not a cookbook. Its recipes can be imported into a cookbook.

Choose Yes to open a cookbook for them, No to create a new cookbook for them, or Cancel to leave them.</source>
        <translation>%1 is een %2-receptenbestand, geen kookboek. De recepten kunnen in een kookboek worden geïmporteerd.

Kies Ja om er een kookboek voor te openen, Nee om er een nieuw kookboek voor te maken, of Annuleren om ze te laten.</translation>
    </message>
</context>
<context>
    <name>CookbookCopy</name>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Kan niet bijwerken. Database of object is alleen-lezen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipe was exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 Het exporteren is gestopt; %n recept is naar %2 geëxporteerd, de rest niet.</numerusform>
            <numerusform>%1 Het exporteren is gestopt; %n recepten zijn naar %2 geëxporteerd, de rest niet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipes were exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 Het exporteren is gestopt; %n recept is naar %2 geëxporteerd, de rest niet.</numerusform>
            <numerusform>%1 Het exporteren is gestopt; %n recepten zijn naar %2 geëxporteerd, de rest niet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookbookExporter</name>
    <message>
        <source>the cookbook is read-only (opened from a file that cannot be written)</source>
        <translation>het kookboek is alleen-lezen (geopend uit een bestand waarin niet kan worden geschreven)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe was exported to %1; </source>
        <translation>
            <numerusform>%n recept is naar %1 geëxporteerd; </numerusform>
            <numerusform>%n recepten zijn naar %1 geëxporteerd; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes were exported to %1; </source>
        <translation>
            <numerusform>%n recept is naar %1 geëxporteerd; </numerusform>
            <numerusform>%n recepten zijn naar %1 geëxporteerd; </numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be deleted from %1</source>
        <translation>het kon niet uit %1 worden verwijderd</translation>
    </message>
    <message>
        <source>they could not be deleted from %1</source>
        <translation>ze konden niet uit %1 worden verwijderd</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be deleted from %1</source>
        <translation>
            <numerusform>%n ervan kon niet uit %1 worden verwijderd</numerusform>
            <numerusform>%n ervan konden niet uit %1 worden verwijderd</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the recipe just exported to %1 from %2? It goes to the trash.</source>
        <translation>Het zojuist naar %1 geëxporteerde recept uit %2 verwijderen? Het gaat naar de prullenbak.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %Ln recipes just exported to %1 from %2? They go to the trash.</source>
        <translation>
            <numerusform>Het %Ln zojuist naar %1 geëxporteerde recept uit %2 verwijderen? Het gaat naar de prullenbak.</numerusform>
            <numerusform>De %Ln zojuist naar %1 geëxporteerde recepten uit %2 verwijderen? Ze gaan naar de prullenbak.</numerusform>
        </translation>
    </message>
    <message>
        <source>the trash of deleted recipes could not keep a copy, so every one of them is still in the cookbook</source>
        <translation>de prullenbak kon geen kopie bewaren, dus ze staan allemaal nog in het kookboek</translation>
    </message>
</context>
<context>
    <name>CookbookFileReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Het importeren is voltooid.</translation>
    </message>
</context>
<context>
    <name>CookbookOverwrite</name>
    <message>
        <source>%1 is a cookbook. Saving the PDF file under its name deletes every recipe in it. Do you want to replace the cookbook with the PDF file?</source>
        <translation>%1 is een kookboek. Als u het PDF-bestand onder deze naam opslaat, zijn alle recepten erin weg. Wilt u het kookboek door het PDF-bestand vervangen?</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Saving the text file under its name deletes every recipe in it. Do you want to replace the cookbook with the text file?</source>
        <translation>%1 is een kookboek. Als u het tekstbestand onder deze naam opslaat, zijn alle recepten erin weg. Wilt u het kookboek door het tekstbestand vervangen?</translation>
    </message>
    <message>
        <source>%1 is the open cookbook. The PDF file cannot take its place; choose another file.</source>
        <translation>%1 is het geopende kookboek. Het PDF-bestand kan die plaats niet innemen; kies een ander bestand.</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Making a new, empty cookbook under its name deletes every recipe in it. Do you want to replace the cookbook with a new one?</source>
        <translation>%1 is een kookboek. Een nieuw, leeg kookboek onder deze naam maken verwijdert alle recepten erin. Wilt u het kookboek door een nieuw vervangen?</translation>
    </message>
</context>
<context>
    <name>CookbookSchema</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>Onbekende database-indeling &apos;%1&apos;. Het bestand is geen kookboek: het heeft geen tabel &apos;%2&apos; met de velden van een kookboek.</translation>
    </message>
    <message>
        <source>%1 is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>%1 is geen kookboek: het heeft geen tabel &apos;%2&apos; met de velden van een kookboek.</translation>
    </message>
    <message>
        <source>%1 holds these triggers: %2. They are commands kept in the file that would run on every change this program makes, and could add, change or delete recipes unasked. This program never makes triggers and does not use a cookbook that holds them; remove them with another tool (DROP TRIGGER) and try again.</source>
        <translation>%1 bevat deze triggers: %2. Dat zijn opdrachten in het bestand die bij elke wijziging door dit programma zouden worden uitgevoerd en ongevraagd recepten zouden kunnen toevoegen, wijzigen of verwijderen. Dit programma maakt nooit triggers en gebruikt geen kookboek dat ze bevat; verwijder ze met een ander hulpmiddel (DROP TRIGGER) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database engine cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation>De database kan de invoertabel of -query &apos;%1&apos; niet vinden. Controleer of die bestaat en of de naam goed gespeld is.</translation>
    </message>
    <message>
        <source>Invalid operation. A table-type recordset needs a table name, not a query.</source>
        <translation>Ongeldige bewerking. Een recordset van het type tabel vereist een tabelnaam, geen query.</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Toegang geweigerd: %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1)</source>
        <translation>Kan niet bijwerken. Database of object is alleen-lezen. (%1)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is read-only.</source>
        <translation>Het bestand &apos;%1&apos; is alleen-lezen.</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The source file is not open.</source>
        <translation>Het bronbestand is niet geopend.</translation>
    </message>
    <message>
        <source>A table of the source file could not be opened (reported before); the file may be damaged.</source>
        <translation>Een tabel van het bronbestand kon niet worden geopend (eerder gemeld); het bestand is mogelijk beschadigd.</translation>
    </message>
</context>
<context>
    <name>DeletedRecipesForm</name>
    <message>
        <source>Deleted Recipes</source>
        <translation>Verwijderde recepten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Hoofdstuk</translation>
    </message>
    <message>
        <source>Deleted on</source>
        <translation>Verwijderd op</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Prullenbak legen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No recipes were deleted from this cookbook in the last %1 days.</source>
        <translation>Er zijn de laatste %1 dagen geen recepten uit dit kookboek verwijderd.</translation>
    </message>
    <message>
        <source>Recipes deleted from this cookbook in the last %1 days, newest first. Select one or more and choose Restore to put them back.</source>
        <translation>Recepten die de laatste %1 dagen uit dit kookboek zijn verwijderd, nieuwste eerst. Selecteer er een of meer en kies Terugzetten om ze terug te zetten.</translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipe of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>De prullenbak legen? Het %n verwijderde recept van dit kookboek is dan voorgoed weg.</numerusform>
            <numerusform>De prullenbak legen? De %n verwijderde recepten van dit kookboek zijn dan voorgoed weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipes of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>De prullenbak legen? Het %n verwijderde recept van dit kookboek is dan voorgoed weg.</numerusform>
            <numerusform>De prullenbak legen? De %n verwijderde recepten van dit kookboek zijn dan voorgoed weg.</numerusform>
        </translation>
    </message>
    <message>
        <source>One recipe went back into the cookbook, into the chapter %1.</source>
        <translation>Eén recept staat weer in het kookboek, in het hoofdstuk %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapter %1.</source>
        <translation>
            <numerusform>%Ln recept staat weer in het kookboek, in het hoofdstuk %1.</numerusform>
            <numerusform>%Ln recepten staan weer in het kookboek, in het hoofdstuk %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapters %1.</source>
        <translation>
            <numerusform>%Ln recept staat weer in het kookboek, in de hoofdstukken %1.</numerusform>
            <numerusform>%Ln recepten staan weer in het kookboek, in de hoofdstukken %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>De prullenbak is leeg.</translation>
    </message>
</context>
<context>
    <name>ErrorNumbers</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedure-aanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Onjuiste bestandsnaam of onjuist bestandsnummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Invoer voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Bestand is al geopend</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>I/O-fout van apparaat</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad of bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ongeldige eigenschapswaarde</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Ongeldige matrixindex van eigenschap</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Het object ondersteunt deze eigenschap of methode niet</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuleren is gekozen.</translation>
    </message>
    <message>
        <source>Reserved error; there is no message for this error.</source>
        <translation>Gereserveerde fout; er is geen melding voor deze fout.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update of CancelUpdate zonder AddNew of Edit.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Geen huidige record.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file.</source>
        <translation>Bestand niet gevonden.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Kan niet bijwerken. Database of object is alleen-lezen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation>De database kon het bestand niet openen. Een andere gebruiker heeft het al exclusief geopend, of u hebt toestemming nodig om de gegevens te bekijken.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Syntaxisfout in query-expressie.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.</source>
        <translation>Het veld is te klein voor de hoeveelheid gegevens die u wilde toevoegen. Probeer minder gegevens in te voegen of te plakken.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;Chapters&apos;.</source>
        <translation>U kunt geen record toevoegen of wijzigen, omdat er een gerelateerde record nodig is in de tabel &apos;Chapters&apos;.</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>De database bestaat al.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>De bewerking wordt voor dit type object niet ondersteund.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Item niet gevonden in deze verzameling.</translation>
    </message>
    <message>
        <source>Field cannot be a zero-length string.</source>
        <translation>Het veld mag geen lege tekenreeks zijn.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Onbekende database-indeling.</translation>
    </message>
    <message>
        <source>The source file could not be read.</source>
        <translation>Het bronbestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>De bewerking is ongeldig zonder huidige index.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>De gevraagde wijzigingen in de tabel zijn niet gelukt, omdat ze dubbele waarden zouden maken in de index, de primaire sleutel of de relatie.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Te weinig parameters. 1 verwacht.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>De database kan de invoertabel of -query niet vinden.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Geen geldige bladwijzer.</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated.</source>
        <translation>Het veld kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>De record is verwijderd.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Ongeldige bewerking.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update; the cookbook is in use by another program.</source>
        <translation>Kan niet bijwerken; het kookboek wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule set for the table.</source>
        <translation>Een of meer waarden zijn niet toegestaan door de validatieregel van de tabel.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Fout bij conversie van gegevenstype.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression.</source>
        <translation>Gegevenstypen in criteriumexpressie komen niet overeen.</translation>
    </message>
    <message>
        <source>The name is not an index in this table.</source>
        <translation>De naam is geen index van deze tabel.</translation>
    </message>
    <message>
        <source>The database engine failed.</source>
        <translation>De database is mislukt.</translation>
    </message>
    <message>
        <source>The table has used up its record numbers; no row can be added.</source>
        <translation>De tabel heeft haar recordnummers opgebruikt; er kan geen rij worden toegevoegd.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8.</source>
        <translation>De bestandsnaam is geen geldige UTF-8.</translation>
    </message>
    <message>
        <source>The recipe is too large to store.</source>
        <translation>Het recept is te groot om op te slaan.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Object ongeldig of niet meer ingesteld.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door toepassing of object gedefinieerde fout</translation>
    </message>
    <message>
        <source>The cookbook holds triggers.</source>
        <translation>Het kookboek bevat triggers.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ERROR!</source>
        <translation>FOUT!</translation>
    </message>
    <message>
        <source>Active Form: </source>
        <translation>Actief venster: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Module: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Foutnummer: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschrijving: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fout bij toegang tot pad of bestand: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Toegang geweigerd: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more report like the last one was not shown.</source>
        <translation>
            <numerusform>%n melding meer zoals de laatste is niet getoond.</numerusform>
            <numerusform>%n meldingen meer zoals de laatste zijn niet getoond.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more reports like the last one were not shown.</source>
        <translation>
            <numerusform>%n melding meer zoals de laatste is niet getoond.</numerusform>
            <numerusform>%n meldingen meer zoals de laatste zijn niet getoond.</numerusform>
        </translation>
    </message>
    <message>
        <source>The error log keeps every one.</source>
        <translation>Het foutenlogboek bewaart ze allemaal.</translation>
    </message>
</context>
<context>
    <name>ExportEnding</name>
    <message>
        <source>Export completed successfully.</source>
        <translation>Het exporteren is voltooid.</translation>
    </message>
    <message>
        <source>One recipe was written to %1.</source>
        <translation>Eén recept is naar %1 geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes were written to %1.</source>
        <translation>
            <numerusform>%Ln recept is naar %1 geschreven.</numerusform>
            <numerusform>%Ln recepten zijn naar %1 geschreven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export to Quelbo Recipe File</source>
        <translation>Exporteren naar een Quelbo-kookboek</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Exporteren naar een tekstbestand</translation>
    </message>
    <message>
        <source>Export to Meal-Master file</source>
        <translation>Exporteren naar een Meal-Master-bestand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Tekstbestand (*.txt)|*.txt|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Quelbo-kookboek (*.qcb)|*.qcb|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*</source>
        <translation>Meal-Master-bestand (*.mmf)|*.mmf|Alle bestanden (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>ExportPreferences</name>
    <message>
        <source>Type mismatch: the stored preference &quot;%1&quot; is not a number.</source>
        <translation>Typen komen niet overeen: de opgeslagen voorkeur &quot;%1&quot; is geen getal.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is the open cookbook. Recipes cannot be exported into the file they come from; choose another file.</source>
        <translation>%1 is het geopende kookboek. Recepten kunnen niet worden geëxporteerd naar het bestand waar ze vandaan komen; kies een ander bestand.</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3.</source>
        <translation>%1 mag hoogstens %2 tekens bevatten; deze tekst heeft er %3.</translation>
    </message>
    <message>
        <source>A chapter name</source>
        <translation>Een hoofdstuknaam</translation>
    </message>
    <message>
        <source>Shorten it, or choose Cancel.</source>
        <translation>Maak hem korter of kies Annuleren.</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1: %2 of at most %3 characters</source>
        <translation>%1: %2 van hoogstens %3 tekens</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &apos;%1&apos; is not valid UTF-8; rename the file with a name of valid characters and try again.</source>
        <translation>De bestandsnaam &apos;%1&apos; is geen geldige UTF-8; geef het bestand een naam met geldige tekens en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; is een map, geen bestand.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (it is a named pipe, a device or a socket) and cannot be used as a file.</source>
        <translation>&apos;%1&apos; is geen gewoon bestand (maar een named pipe, een apparaat of een socket) en kan niet als bestand worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>FormatForm</name>
    <message>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Number of columns per page:</source>
        <translation>Kolommen per pagina:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Regelafstand:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Margins (centimetres):</source>
        <translation>Marges (centimeter):</translation>
    </message>
    <message>
        <source>Margins (inches):</source>
        <translation>Marges (inch):</translation>
    </message>
    <message>
        <source>Margins are measured from the edge of the paper. These are the ones that count: margins chosen in Printer Setup are not used.</source>
        <translation>Marges worden gemeten vanaf de rand van het papier. Deze marges tellen: marges die bij Printer instellen zijn gekozen, worden niet gebruikt.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help pages were not found: %1</source>
        <translation>De helppagina&apos;s zijn niet gevonden: %1</translation>
    </message>
    <message>
        <source>Unreadable line %1 of %2</source>
        <translation>Onleesbare regel %1 van %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelbo Recipe File Help</source>
        <translation>Help bij Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vooruit &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Type a word to look up</source>
        <translation>Typ een woord om op te zoeken</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>The help has no topic %1</source>
        <translation>De help heeft geen onderwerp %1</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Opzoeken</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>De helppagina&apos;s zijn in het Engels.</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Inhoud en index</translation>
    </message>
</context>
<context>
    <name>ImportAddressForm</name>
    <message>
        <source>Import from Web Address</source>
        <translation>Importeren van een webadres</translation>
    </message>
    <message>
        <source>Web address of a recipe page:</source>
        <translation>Webadres van een receptpagina:</translation>
    </message>
    <message>
        <source>The page is fetched once and its schema.org recipe data imported into the open cookbook.</source>
        <translation>De pagina wordt één keer opgehaald en de schema.org-receptgegevens ervan worden in het geopende kookboek geïmporteerd.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Fetching %1</source>
        <translation>%1 wordt opgehaald</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Select Source File</source>
        <translation>Bronbestand kiezen</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (.qcb)</source>
        <translation>Quelbo-kookboek (.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export File (.mxp)</source>
        <translation>Mastercook-exportbestand (.mxp)</translation>
    </message>
    <message>
        <source>Mealmaster (.mmf)</source>
        <translation>Mealmaster (.mmf)</translation>
    </message>
    <message>
        <source>Cookworks or On the Menu (.otm)</source>
        <translation>Cookworks of On the Menu (.otm)</translation>
    </message>
    <message>
        <source>Text encoding:</source>
        <translation>Tekstcodering:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestemming:</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overzetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Bestemming: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Bron: %1</translation>
    </message>
    <message>
        <source>Select the import file type from the list.</source>
        <translation>Kies het type van het importbestand uit de lijst.</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webpagina (*.html *.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Several files are imported together only as web pages. Choose one file of this type, or the type Web page.</source>
        <translation>Meerdere bestanden tegelijk kunnen alleen als webpagina&apos;s worden geïmporteerd. Kies één bestand van dit type, of het type Webpagina.</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Ondersteunde bestanden</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Quelbo Recipe Files (*.qcb)</source>
        <translation>Quelbo-kookboeken (*.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export Files (*.mxp)</source>
        <translation>Mastercook-exportbestanden (*.mxp)</translation>
    </message>
    <message>
        <source>MealMaster Files (*.mmf)</source>
        <translation>MealMaster-bestanden (*.mmf)</translation>
    </message>
    <message>
        <source>Cookworks Files (*.otm)</source>
        <translation>Cookworks-bestanden (*.otm)</translation>
    </message>
    <message>
        <source>On the Menu Files (*.otm)</source>
        <translation>On the Menu-bestanden (*.otm)</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Webpagina&apos;s (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the file to import with Select Source File.</source>
        <translation>Kies het bestand om te importeren met ‘Bronbestand kiezen’.</translation>
    </message>
</context>
<context>
    <name>ImportReaders</name>
    <message>
        <source>%1 is the open cookbook. Its recipes are already in it; importing it into itself would store every recipe twice. Choose another file.</source>
        <translation>%1 is het geopende kookboek. De recepten staan er al in; het in zichzelf importeren zou elk recept twee keer opslaan. Kies een ander bestand.</translation>
    </message>
</context>
<context>
    <name>JetCopy</name>
    <message>
        <source>No temporary folder for the copy of %1 can be made.</source>
        <translation>Er kan geen tijdelijke map voor de kopie van %1 worden gemaakt.</translation>
    </message>
    <message>
        <source>The Access/Jet reader %1 cannot be started, so %2 cannot be read.</source>
        <translation>De Access/Jet-lezer %1 kan niet worden gestart, dus %2 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>the reader took longer than %1 seconds and was stopped</source>
        <translation>de lezer had meer dan %1 seconden nodig en is gestopt</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>de lezer is vastgelopen</translation>
    </message>
    <message>
        <source>the reader ended with exit code %1</source>
        <translation>de lezer eindigde met afsluitcode %1</translation>
    </message>
    <message>
        <source>the reader wrote no copy</source>
        <translation>de lezer heeft geen kopie geschreven</translation>
    </message>
    <message>
        <source>%1 is damaged or is not an Access/Jet file (%2).</source>
        <translation>%1 is beschadigd of geen Access/Jet-bestand (%2).</translation>
    </message>
</context>
<context>
    <name>MasterCookReader</name>
    <message>
        <source>This file is not in Mastercook Export File format.</source>
        <translation>Dit bestand heeft niet de indeling van een Mastercook-exportbestand.</translation>
    </message>
    <message>
        <source>The recipe header has no source line; the line is shorter than its label.</source>
        <translation>De receptkop heeft geen bronregel; de regel is korter dan zijn label.</translation>
    </message>
    <message>
        <source>The file ends before the ingredient column header of the recipe that begins at line %1.</source>
        <translation>Het bestand eindigt vóór de kolomkop met ingrediënten van het recept dat op regel %1 begint.</translation>
    </message>
    <message>
        <source>The categories of the recipe are shorter than their label.</source>
        <translation>De categorieën van het recept zijn korter dan hun label.</translation>
    </message>
</context>
<context>
    <name>MealMasterExporter</name>
    <message numerus="yes">
        <source>%n character that %1 cannot hold was written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n teken dat %1 niet kan bevatten, is als &quot;?&quot; geschreven.</numerusform>
            <numerusform>%n tekens die %1 niet kan bevatten, zijn als &quot;?&quot; geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that %1 cannot hold were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n teken dat %1 niet kan bevatten, is als &quot;?&quot; geschreven.</numerusform>
            <numerusform>%n tekens die %1 niet kan bevatten, zijn als &quot;?&quot; geschreven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MealMasterReader</name>
    <message>
        <source>This file is not in MealMaster Export File format.</source>
        <translation>Dit bestand heeft niet de indeling van een MealMaster-exportbestand.</translation>
    </message>
    <message>
        <source>The recipe header has no title line; the line is shorter than its label.</source>
        <translation>De receptkop heeft geen titelregel; de regel is korter dan zijn label.</translation>
    </message>
    <message>
        <source>The recipe header has no categories line; the line is shorter than its label.</source>
        <translation>De receptkop heeft geen categorieënregel; de regel is korter dan zijn label.</translation>
    </message>
    <message>
        <source>The recipe header has no servings line; the line is shorter than its label.</source>
        <translation>De receptkop heeft geen regel met porties; de regel is korter dan zijn label.</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Type mismatch: the stored option &quot;%1&quot; is not a number.</source>
        <translation>Typen komen niet overeen: de opgeslagen optie &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Remove extra spaces from recipes when saving</source>
        <translation>Overtollige spaties uit recepten halen bij het opslaan</translation>
    </message>
    <message>
        <source>Delete recipes after transfer to another Quelbo Recipe File</source>
        <translation>Recepten verwijderen na het overzetten naar een ander Quelbo-kookboek</translation>
    </message>
    <message>
        <source>Confirm deletes after transfer</source>
        <translation>Verwijderen na overzetten bevestigen</translation>
    </message>
    <message>
        <source>Create backup files</source>
        <translation>Reservekopieën maken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>OtmReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Het importeren is voltooid.</translation>
    </message>
    <message>
        <source>%1 is not a Cookworks / On the Menu file: it has no table &apos;%2&apos;.</source>
        <translation>%1 is geen Cookworks-/On the Menu-bestand: het heeft geen tabel &apos;%2&apos;.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe came from a cookbook without a usable title; it is stored without a chapter.</source>
        <translation>
            <numerusform>%n recept kwam uit een kookboek zonder bruikbare titel; het is opgeslagen zonder hoofdstuk.</numerusform>
            <numerusform>%n recepten kwamen uit kookboeken zonder bruikbare titel; ze zijn opgeslagen zonder hoofdstuk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes came from cookbooks without a usable title; they are stored without a chapter.</source>
        <translation>
            <numerusform>%n recept kwam uit een kookboek zonder bruikbare titel; het is opgeslagen zonder hoofdstuk.</numerusform>
            <numerusform>%n recepten kwamen uit kookboeken zonder bruikbare titel; ze zijn opgeslagen zonder hoofdstuk.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recipe has no ingredient rows in the source file; its directions are stored without them.</source>
        <translation>Het recept heeft geen ingrediëntregels in het bronbestand; de bereiding wordt zonder ze opgeslagen.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Path/File access error: &apos;%1&apos; cannot be written (%2).</source>
        <translation>Fout bij toegang tot pad of bestand: &apos;%1&apos; kan niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>I/O-fout van apparaat: %1 (%2)</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. What was stored before stays stored; make room on the disk and try again.</source>
        <translation>De schijf is vol: %1 kon niet worden geschreven. Wat eerder was opgeslagen, blijft bewaard; maak ruimte op de schijf en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>het kookboek</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>%1 already exists. Do you want to overwrite it? All that it holds now (%2) is replaced.</source>
        <translation>%1 bestaat al. Wilt u het overschrijven? Alles wat er nu in staat (%2), wordt vervangen.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page %d</source>
        <translation>Pagina %d</translation>
    </message>
</context>
<context>
    <name>PageRange</name>
    <message>
        <source>Overflow: %1 copies are more than can be printed.</source>
        <translation>Overloop: %1 exemplaren zijn meer dan er kunnen worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>Path/File access error: the PDF file &quot;%1&quot; cannot be written.</source>
        <translation>Fout bij toegang tot pad of bestand: het PDF-bestand &quot;%1&quot; kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Copying and Exporting Preferences</source>
        <translation>Voorkeuren voor kopiëren en exporteren</translation>
    </message>
    <message>
        <source>If &quot;Source&quot; field is empty, use this name as the source:</source>
        <translation>Als het veld &quot;Bron&quot; leeg is, deze naam als bron gebruiken:</translation>
    </message>
    <message>
        <source>Include the following fields:</source>
        <translation>Deze velden opnemen:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Receptnaam</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Recept </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porties</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Laatst gewijzigd op</translation>
    </message>
    <message>
        <source>Include chapter names </source>
        <translation>Hoofdstuknamen opnemen </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Separate recipes with this text:</source>
        <translation>Recepten scheiden met deze tekst:</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Processing recipe %1 of %2</source>
        <translation>Recept %1 van %2 wordt verwerkt</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Printing recipe %1 of %2</source>
        <translation>Recept %1 van %2 wordt afgedrukt</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Snel afdrukken</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Afdrukvoorbeeld: pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>Invalid property value: the %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>Ongeldige eigenschapswaarde: %1 &quot;%2&quot; is geen getal van %3 tot %4.</translation>
    </message>
    <message>
        <source>line spacing</source>
        <translation>de regelafstand</translation>
    </message>
    <message>
        <source>number of columns</source>
        <translation>het aantal kolommen</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>de linkermarge</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>de rechtermarge</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>de bovenmarge</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>de ondermarge</translation>
    </message>
    <message>
        <source>Invalid operation: no document has been started.</source>
        <translation>Ongeldige bewerking: er is geen document begonnen.</translation>
    </message>
    <message>
        <source>Invalid operation: there is no printer to print to.</source>
        <translation>Ongeldige bewerking: er is geen printer om op af te drukken.</translation>
    </message>
</context>
<context>
    <name>PrintFont</name>
    <message>
        <source>Invalid property value: the font %1 &quot;%2&quot; is not valid.</source>
        <translation>Ongeldige eigenschapswaarde: %1 van het lettertype (&quot;%2&quot;) is ongeldig.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>de naam</translation>
    </message>
    <message>
        <source>size</source>
        <translation>de grootte</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>de instelling vet</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>de instelling cursief</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>de instelling onderstreept</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Afdrukopties</translation>
    </message>
    <message>
        <source>Print all pages</source>
        <translation>Alle pagina&apos;s afdrukken</translation>
    </message>
    <message>
        <source>Print pages</source>
        <translation>Pagina&apos;s afdrukken</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Aantal exemplaren:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Laatste pagina</translation>
    </message>
</context>
<context>
    <name>PrintSetupForm</name>
    <message>
        <source>Print </source>
        <translation>Afdrukken </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Keep recipes together on page</source>
        <translation>Recepten niet over pagina&apos;s verdelen</translation>
    </message>
    <message>
        <source>Print page numbers </source>
        <translation>Paginanummers afdrukken </translation>
    </message>
    <message>
        <source>Print chapter name on each page</source>
        <translation>Hoofdstuknaam op elke pagina afdrukken</translation>
    </message>
    <message>
        <source>Print to index card</source>
        <translation>Afdrukken op systeemkaart</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Velden</translation>
    </message>
    <message>
        <source>Select fields for printing:</source>
        <translation>Af te drukken velden:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Receptnaam</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Recept </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porties</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Laatst gewijzigd op</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Lettertypen</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Lettertype titel</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Recipe Font</source>
        <translation>Lettertype recept</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Snel afdrukken</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>3 x 5</source>
        <translation>3 x 5</translation>
    </message>
    <message>
        <source>4 x 6</source>
        <translation>4 x 6</translation>
    </message>
    <message>
        <source>5 x 8</source>
        <translation>5 x 8</translation>
    </message>
</context>
<context>
    <name>PrinterTarget</name>
    <message>
        <source>Device I/O error: the printer &quot;%1&quot; cannot print.</source>
        <translation>I/O-fout van apparaat: de printer &quot;%1&quot; kan niet afdrukken.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer refused a new page.</source>
        <translation>I/O-fout van apparaat: de printer weigerde een nieuwe pagina.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer did not take the pages.</source>
        <translation>I/O-fout van apparaat: de printer heeft de pagina&apos;s niet aangenomen.</translation>
    </message>
</context>
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>No printer is installed: save the pages as a PDF file</source>
        <translation>Er is geen printer geïnstalleerd: sla de pagina&apos;s op als PDF-bestand</translation>
    </message>
    <message>
        <source>The pages were saved in the PDF file %1.</source>
        <translation>De pagina&apos;s zijn opgeslagen in het PDF-bestand %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>ProgressSink</name>
    <message>
        <source>Importing file. %1% complete.</source>
        <translation>Bestand wordt geïmporteerd. %1% voltooid.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Quelbo Recipe File</source>
        <translation>Quelbo Recipe File</translation>
    </message>
</context>
<context>
    <name>QueryTokenizer</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;.</source>
        <translation>Syntaxisfout in query-expressie &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QueryTranslator</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;: %2.</source>
        <translation>Syntaxisfout in query-expressie &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>a LIKE pattern is too long (at most %1 characters)</source>
        <translation>een LIKE-patroon is te lang (hoogstens %1 tekens)</translation>
    </message>
    <message>
        <source>Syntax error in date in query expression &apos;%1&apos;.</source>
        <translation>Syntaxisfout in datum in query-expressie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;.</source>
        <translation>Gegevenstypen in criteriumexpressie &apos;%1&apos; komen niet overeen.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Te weinig parameters. 1 verwacht. (Tabel &apos;%1&apos; heeft geen veld &apos;%2&apos;.)</translation>
    </message>
    <message>
        <source>it is too long (at most %1 characters)</source>
        <translation>hij is te lang (hoogstens %1 tekens)</translation>
    </message>
    <message>
        <source>it nests too deeply (parentheses at most %1 levels deep)</source>
        <translation>hij is te diep genest (haakjes hoogstens %1 niveaus diep)</translation>
    </message>
    <message>
        <source>it has too many terms (at most %1 comparisons, of which at most %2 with LIKE)</source>
        <translation>hij heeft te veel termen (hoogstens %1 vergelijkingen, waarvan hoogstens %2 met LIKE)</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>Enter a name for the recipe just entered</source>
        <translation>Geef een naam voor het zojuist ingevoerde recept</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Recept opslaan</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recept</translation>
    </message>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation>Geef een naam voor het hoofdstuk.</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Hoofdstuk</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; is no longer in the cookbook: another program deleted or moved it after it was shown, so your changes could not be stored in it. Do you want to store it as a new recipe?</source>
        <translation>Het recept &quot;%1&quot; staat niet meer in het kookboek: een ander programma heeft het verwijderd of verplaatst nadat het werd getoond, dus uw wijzigingen konden er niet in worden opgeslagen. Wilt u het als nieuw recept opslaan?</translation>
    </message>
    <message>
        <source>Delete the recipe &apos;%1&apos;? It goes to the trash.</source>
        <translation>Het recept &apos;%1&apos; verwijderen? Het gaat naar de prullenbak.</translation>
    </message>
    <message>
        <source>The recipe name</source>
        <translation>De receptnaam</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porties</translation>
    </message>
    <message>
        <source>Shorten it to store the recipe.</source>
        <translation>Maak hem korter om het recept op te slaan.</translation>
    </message>
    <message>
        <source>Shorten them to store the recipe.</source>
        <translation>Maak ze korter om het recept op te slaan.</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>Source: </source>
        <translation>Bron: </translation>
    </message>
    <message>
        <source>Servings: </source>
        <translation>Porties: </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notities: </translation>
    </message>
    <message>
        <source>Last Modified: </source>
        <translation>Laatst gewijzigd: </translation>
    </message>
    <message>
        <source>Chapter: </source>
        <translation>Hoofdstuk: </translation>
    </message>
</context>
<context>
    <name>RecipeTrash</name>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>De prullenbakmap %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Kan niet bijwerken. Database of object is alleen-lezen: %1</translation>
    </message>
    <message>
        <source>The recipes cannot be kept in the trash of deleted recipes:
%1

Delete them without keeping a copy?</source>
        <translation>De recepten kunnen niet in de prullenbak worden bewaard:
%1

Ze verwijderen zonder kopie te bewaren?</translation>
    </message>
    <message>
        <source>The trash file &apos;%1&apos; is a symbolic link. Deleted recipes are kept only in a file of the trash&apos;s own, so the link is not followed; remove it and try again.</source>
        <translation>Het prullenbakbestand &apos;%1&apos; is een symbolische koppeling. Verwijderde recepten worden alleen in een eigen bestand van de prullenbak bewaard, dus de koppeling wordt niet gevolgd; verwijder hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The trash of &apos;%1&apos; (%2) is damaged: %3</source>
        <translation>De prullenbak van &apos;%1&apos; (%2) is beschadigd: %3</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Data type conversion error. (&apos;%1&apos; does not fit field &apos;%2&apos;.)</source>
        <translation>Fout bij conversie van gegevenstype. (&apos;%1&apos; past niet in veld &apos;%2&apos;.)</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (The file &apos;%1&apos; is read-only.)</source>
        <translation>Kan niet bijwerken. Database of object is alleen-lezen. (Het bestand &apos;%1&apos; is alleen-lezen.)</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated. (&apos;%1&apos; is numbered by the database.)</source>
        <translation>Het veld kan niet worden bijgewerkt. (&apos;%1&apos; wordt door de database genummerd.)</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has used up its record numbers (the highest is %2); no more rows can be added to &apos;%3&apos;.</source>
        <translation>De tabel &apos;%1&apos; heeft haar recordnummers opgebruikt (het hoogste is %2); er kunnen geen rijen meer aan &apos;%3&apos; worden toegevoegd.</translation>
    </message>
    <message>
        <source> (Field &apos;%1.%2&apos; holds at most %3 characters.)</source>
        <translation> (Veld &apos;%1.%2&apos; bevat hoogstens %3 tekens.)</translation>
    </message>
    <message>
        <source>Field &apos;%1.%2&apos; cannot be a zero-length string.</source>
        <translation>Veld &apos;%1.%2&apos; mag geen lege tekenreeks zijn.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation>&apos;%1&apos; is geen index van deze tabel.</translation>
    </message>
</context>
<context>
    <name>ReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>with</source>
        <translation>door</translation>
    </message>
    <message>
        <source>Special characters:</source>
        <translation>Speciale tekens:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>carriage return + linefeed (^r)</source>
        <translation>regelterugloop + nieuwe regel (^r)</translation>
    </message>
    <message>
        <source>tab (^t)</source>
        <translation>tab (^t)</translation>
    </message>
    <message>
        <source>carriage return only (^c)</source>
        <translation>alleen regelterugloop (^c)</translation>
    </message>
    <message>
        <source>linefeed only (^l)</source>
        <translation>alleen nieuwe regel (^l)</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Viewing search results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Hoofdstuk</translation>
    </message>
</context>
<context>
    <name>SelectRecipeForm</name>
    <message>
        <source>Select recipes with these keywords in the recipe body</source>
        <translation>Recepten met deze woorden in de recepttekst</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the title</source>
        <translation>Recepten met deze woorden in de titel</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the source</source>
        <translation>Recepten met deze woorden in de bron</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the notes</source>
        <translation>Recepten met deze woorden in de notities</translation>
    </message>
    <message>
        <source>Select Recipes</source>
        <translation>Recepten zoeken</translation>
    </message>
    <message>
        <source>Select recipes from which chapters</source>
        <translation>Recepten uit welke hoofdstukken</translation>
    </message>
    <message>
        <source>All chapters</source>
        <translation>Alle hoofdstukken</translation>
    </message>
    <message>
        <source>Selected chapters</source>
        <translation>Gekozen hoofdstukken</translation>
    </message>
    <message>
        <source>Select recipes which were last modified</source>
        <translation>Recepten die het laatst zijn gewijzigd</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Op elke datum</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Tussen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Sort by recipe name</source>
        <translation>Sorteren op receptnaam</translation>
    </message>
    <message>
        <source>Sort by entry order</source>
        <translation>Sorteren op volgorde van invoer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>any</source>
        <translation>een van</translation>
    </message>
    <message>
        <source>Please enter two valid dates for recipe date selection.</source>
        <translation>Geef twee geldige datums om recepten op datum te kiezen.</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Hoofdstukken</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Einddatum</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be written to %1</source>
        <translation>De instellingen konden niet naar %1 worden geschreven</translation>
    </message>
</context>
<context>
    <name>SourceLineReader</name>
    <message>
        <source>The character set %1 is not available.</source>
        <translation>De tekenset %1 is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>The cookbook %1 needs recovery from its journal &apos;%2&apos;, left by a program that ended while writing to it, but its folder &apos;%3&apos; is read-only. Make the folder writable (or copy the cookbook with its journal into one that is) and open it again.</source>
        <translation>Het kookboek %1 moet worden hersteld uit zijn journaal &apos;%2&apos;, achtergelaten door een programma dat stopte terwijl het erin schreef, maar zijn map &apos;%3&apos; is alleen-lezen. Maak de map beschrijfbaar (of kopieer het kookboek met zijn journaal naar een map die dat wel is) en open het opnieuw.</translation>
    </message>
    <message>
        <source>The cookbook %1 is in use by another program. Try again when it has finished.</source>
        <translation>Het kookboek %1 wordt door een ander programma gebruikt. Probeer het opnieuw als dat klaar is.</translation>
    </message>
    <message>
        <source>System resource exceeded: out of memory.</source>
        <translation>Systeembronnen overschreden: onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>het kookboek</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>A recipe in %1 holds a text larger than %2 MB, the most this program reads or stores in one recipe.</source>
        <translation>Een recept in %1 bevat een tekst van meer dan %2 MB, het meeste dat dit programma in één recept leest of opslaat.</translation>
    </message>
    <message>
        <source>The cookbook %1 cannot be changed: beside it, where its journal is written, &apos;%2&apos; is a symbolic link, which the program does not write through. Remove or rename the link and try again.</source>
        <translation>Het kookboek %1 kan niet worden gewijzigd: ernaast, waar het journaal wordt geschreven, is &apos;%2&apos; een symbolische koppeling, waardoor het programma niet schrijft. Verwijder of hernoem de koppeling en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The cookbook %1 is damaged: a part of it cannot be read. Use a backup copy of the file.</source>
        <translation>Het kookboek %1 is beschadigd: een deel ervan kan niet worden gelezen. Gebruik een reservekopie van het bestand.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>%1: cannot write standard output: %2</source>
        <translation>%1: kan niet naar standaarduitvoer schrijven: %2</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Keeps a home cookbook.</source>
        <translation>Houdt een kookboek voor thuis bij.</translation>
    </message>
    <message>
        <source>A cookbook (.qcb) to open at start, as File &gt; Open opens it (also a Meal-Master or MasterCook file, for the import).</source>
        <translation>Een kookboek (.qcb) om bij het starten te openen, zoals met Bestand &gt; Openen (ook een Meal-Master- of MasterCook-bestand, om te importeren).</translation>
    </message>
    <message>
        <source>standard input (-) cannot be opened; write ./- for a file named -</source>
        <translation>standaardinvoer (-) kan niet worden geopend; schrijf ./- voor een bestand met de naam -</translation>
    </message>
    <message>
        <source>Try &apos;quelbo --help&apos; for more information.</source>
        <translation>Probeer ‘quelbo --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>one file at a time, not %1</source>
        <translation>één bestand tegelijk, niet %1</translation>
    </message>
</context>
<context>
    <name>StoreImportSink</name>
    <message>
        <source>No cookbook is open to import into.</source>
        <translation>Er is geen kookboek geopend om in te importeren.</translation>
    </message>
    <message>
        <source>The import has stopped: nothing more is stored.</source>
        <translation>Het importeren is gestopt: er wordt niets meer opgeslagen.</translation>
    </message>
    <message>
        <source>The recipe has no title (its title is Null) and cannot be stored.</source>
        <translation>Het recept heeft geen titel (de titel is Null) en kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 The import has stopped; %3 of its recipes are stored in %2, the rest were not stored.</source>
        <translation>%1 Het importeren is gestopt; %3 van de recepten zijn in %2 opgeslagen, de rest niet.</translation>
    </message>
</context>
<context>
    <name>TableInfo</name>
    <message>
        <source>Item not found in this collection. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Item niet gevonden in deze verzameling. (Tabel &apos;%1&apos; heeft geen veld &apos;%2&apos;.)</translation>
    </message>
</context>
<context>
    <name>TextRecipeReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Het importeren is voltooid.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, regel %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 tekens</translation>
    </message>
    <message>
        <source>The recipe body that begins at line %1 is larger than %2 and was not stored; its end line may be missing.</source>
        <translation>De recepttekst die op regel %1 begint, is groter dan %2 en is niet opgeslagen; misschien ontbreekt de slotregel.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file ends in the middle of a recipe; its last lines are missing.</source>
        <translation>Het bestand eindigt midden in een recept; de laatste regels ontbreken.</translation>
    </message>
</context>
<context>
    <name>TextRewrite</name>
    <message>
        <source>Please select the text area which the carriage returns will be removed from.</source>
        <translation>Selecteer de tekst waaruit de regeleinden moeten worden verwijderd.</translation>
    </message>
    <message>
        <source>Remove carriage returns from the highlighted area?</source>
        <translation>Regeleinden uit de geselecteerde tekst verwijderen?</translation>
    </message>
</context>
<context>
    <name>TwoSidedCards</name>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the front side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Als de printer klaar is om kant %1 van %2 af te drukken, leg dan systeemkaart %3 nummer %4 in de printer en kies OK. Leg de kaart zo in de printer dat de voorkant wordt bedrukt. De kaart moet met de smalle kant de printer in.</translation>
    </message>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the back side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Als de printer klaar is om kant %1 van %2 af te drukken, leg dan systeemkaart %3 nummer %4 in de printer en kies OK. Leg de kaart zo in de printer dat de achterkant wordt bedrukt. De kaart moet met de smalle kant de printer in.</translation>
    </message>
    <message>
        <source>Side %1 print cancelled by operator.</source>
        <translation>Afdrukken van kant %1 geannuleerd.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the front of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>Kant %1 van %2 is de voorkant van %3-systeemkaart nummer %4. Kies OK om hem op de volgende pagina van het PDF-bestand te zetten, of Annuleren om hem over te slaan.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the back of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>Kant %1 van %2 is de achterkant van %3-systeemkaart nummer %4. Kies OK om hem op de volgende pagina van het PDF-bestand te zetten, of Annuleren om hem over te slaan.</translation>
    </message>
    <message>
        <source>Side %1 was left out of the PDF file.</source>
        <translation>Kant %1 is weggelaten uit het PDF-bestand.</translation>
    </message>
</context>
<context>
    <name>ViewCookbook</name>
    <message>
        <source>Quelbo Recipe File</source>
        <translation>Quelbo Recipe File</translation>
    </message>
    <message>
        <source>Chapter:</source>
        <translation>Hoofdstuk:</translation>
    </message>
    <message>
        <source>Return to Cookbook View</source>
        <translation>Terug naar het kookboek</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Recepten:</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nieuw recept</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Recept opslaan</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Recept verwijderen</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Receptnaam</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porties</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recept</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Recipe &amp;File</source>
        <translation>Het hele &amp;kookboek</translation>
    </message>
    <message>
        <source>&amp;Chapter</source>
        <translation>&amp;Hoofdstuk</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Recept</translation>
    </message>
    <message>
        <source>&amp;Search Results</source>
        <translation>&amp;Zoekresultaten</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Printer in&amp;stellen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>&amp;Fouten vastleggen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>Ve&amp;rvangen</translation>
    </message>
    <message>
        <source>&amp;Remove Carriage Returns</source>
        <translation>Regel&amp;einden verwijderen</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Hoofdstukken</translation>
    </message>
    <message>
        <source>&amp;Change Name</source>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>&amp;Recepten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Change Chapter</source>
        <translation>Ander &amp;hoofdstuk</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Enter Search Criteria</source>
        <translation>&amp;Zoekcriteria invoeren</translation>
    </message>
    <message>
        <source>&amp;View Search Results</source>
        <translation>Zoekresultaten &amp;bekijken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>He&amp;lp</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Aan de slag</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technische ondersteuning</translation>
    </message>
    <message>
        <source>&amp;About Quelbo Recipe File</source>
        <translation>&amp;Over Quelbo Recipe File</translation>
    </message>
    <message>
        <source>The changes to the recipe &apos;%1&apos; could not be stored. Exit anyway and lose them?</source>
        <translation>De wijzigingen in het recept &apos;%1&apos; konden niet worden opgeslagen. Toch afsluiten en ze kwijtraken?</translation>
    </message>
    <message>
        <source>New Cookbook…</source>
        <translation>Nieuw kookboek…</translation>
    </message>
    <message>
        <source>Open Cookbook…</source>
        <translation>Kookboek openen…</translation>
    </message>
    <message>
        <source>Import Recipes…</source>
        <translation>Recepten importeren…</translation>
    </message>
    <message>
        <source>%1 — Quelbo Recipe File</source>
        <translation>%1 — Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Lijst wissen</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 is niet gevonden</translation>
    </message>
    <message>
        <source>Import from &amp;Web Address…</source>
        <translation>Importeren van &amp;webadres…</translation>
    </message>
    <message>
        <source>Open Recen&amp;t</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Deleted Recipes…</source>
        <translation>Verwijderde re&amp;cepten…</translation>
    </message>
    <message>
        <source>Program &amp;Options</source>
        <translation>Programma-op&amp;ties</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>The page %1 could not be fetched: %2.</source>
        <translation>De pagina %1 kon niet worden opgehaald: %2.</translation>
    </message>
    <message>
        <source>%1 is not a web address; an address begins with http:// or https://.</source>
        <translation>%1 is geen webadres; een adres begint met http:// of https://.</translation>
    </message>
    <message>
        <source>The page %1 could not be fetched: no temporary file could be made (%2).</source>
        <translation>De pagina %1 kon niet worden opgehaald: er kon geen tijdelijk bestand worden gemaakt (%2).</translation>
    </message>
    <message>
        <source>it did not arrive within %1 seconds</source>
        <translation>hij kwam niet binnen %1 seconden aan</translation>
    </message>
    <message>
        <source>it is not a web page but %1</source>
        <translation>het is geen webpagina maar %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>hij is groter dan %1 MB</translation>
    </message>
    <message>
        <source>it could not be written to a temporary file (%1)</source>
        <translation>hij kon niet naar een tijdelijk bestand worden geschreven (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>de server antwoordde %1</translation>
    </message>
    <message>
        <source>it was sent on more than %1 times (a redirect loop)</source>
        <translation>hij werd meer dan %1 keer doorgestuurd (een omleidingslus)</translation>
    </message>
    <message>
        <source>it was sent on from a secure to an insecure address</source>
        <translation>hij werd van een beveiligd naar een onbeveiligd adres doorgestuurd</translation>
    </message>
    <message>
        <source>the secure connection was refused (%1)</source>
        <translation>de beveiligde verbinding werd geweigerd (%1)</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>de server %1 is niet gevonden</translation>
    </message>
    <message>
        <source>the server gave no answer (%1)</source>
        <translation>de server gaf geen antwoord (%1)</translation>
    </message>
</context>
<context>
    <name>WebPageReader</name>
    <message>
        <source>%1 holds no recipe in a form this program reads (schema.org Recipe data).</source>
        <translation>%1 bevat geen recept in een vorm die dit programma leest (schema.org-Recipe-gegevens).</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Het importeren is voltooid.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes from %1.</source>
        <translation>
            <numerusform>%n recept uit %1.</numerusform>
            <numerusform>%n recepten uit %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagina&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages without a recipe: %1.</source>
        <translation>
            <numerusform>%n pagina zonder recept: %1.</numerusform>
            <numerusform>%n pagina&apos;s zonder recept: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n recept had een veld dat te lang was voor het kookboek; het is ingekort.</numerusform>
            <numerusform>%n recepten hadden een veld dat te lang was voor het kookboek; het is ingekort.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe from %1.</source>
        <translation>
            <numerusform>%n recept uit %1.</numerusform>
            <numerusform>%n recepten uit %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagina&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page without a recipe: %1.</source>
        <translation>
            <numerusform>%n pagina zonder recept: %1.</numerusform>
            <numerusform>%n pagina&apos;s zonder recept: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n recept had een veld dat te lang was voor het kookboek; het is ingekort.</numerusform>
            <numerusform>%n recepten hadden een veld dat te lang was voor het kookboek; het is ingekort.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRecipeRecord</name>
    <message>
        <source>Prep %1</source>
        <translation>Voorbereiding %1</translation>
    </message>
    <message>
        <source>cook %1</source>
        <translation>bereiding %1</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>totaal %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recept</translation>
    </message>
    <message>
        <source>Cuisine: %1</source>
        <translation>Keuken: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Trefwoorden: %1</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. %2</source>
        <translation>Onbekende database-indeling &apos;%1&apos;. %2</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Toegang geweigerd: %1 (%2)</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Pad niet gevonden: %1</translation>
    </message>
    <message>
        <source>Permission denied: the folder &apos;%1&apos; cannot be written, so &apos;%2&apos; cannot be made there.</source>
        <translation>Toegang geweigerd: in de map &apos;%1&apos; kan niet worden geschreven, dus &apos;%2&apos; kan daar niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file &apos;%1&apos;. You need permission to view its data.</source>
        <translation>De database kon het bestand &apos;%1&apos; niet openen. U hebt toestemming nodig om de gegevens te bekijken.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file is not a database file.</source>
        <translation>Het bestand is geen databasebestand.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be written, so the cookbook &apos;%2&apos; in it is read-only.</source>
        <translation>In de map &apos;%1&apos; kan niet worden geschreven, dus het kookboek &apos;%2&apos; daarin is alleen-lezen.</translation>
    </message>
    <message>
        <source>The file is damaged or not a database.</source>
        <translation>Het bestand is beschadigd of geen database.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file &apos;%1&apos;.</source>
        <translation>Het bestand &apos;%1&apos; is niet gevonden.</translation>
    </message>
</context>
</TS>
