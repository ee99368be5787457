<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 for %2 %3-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026‧ the Quelbo Recipe File developers.
Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law.
The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report problems to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (see Help &gt; Technical Support for what to send). Home page: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCopy</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; try &apos;%2 --help&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists; give --overwrite to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the type of %1 with --type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>give one of --text, --clipboard-text, --cookbook or --mealmaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--delete-after goes with --cookbook only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--encoding goes with --mealmaster only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipe written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character written as &quot;?&quot;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters written as &quot;?&quot;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the ID of a recipe in the trash (see trash BOOK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipe restored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes restored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the IDs are not in the trash of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several sources are read for the type html only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input (-) is read for the text types mxp, mmf and html only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchPrint</name>
    <message>
        <source>give the PDF file with --pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cards goes with --scope recipe:ID only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchPrintLauncher</name>
    <message>
        <source>The print helper %1 cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchSteps</name>
    <message>
        <source>give the selection with --scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ID %1 in --scope %2 is out of range (IDs go up to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the selection holds no recipes; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cookbook cannot be standard input or output (-); write ./- for a file named -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchTool</name>
    <message>
        <source>What is taken: file (the whole cookbook), chapter:ID, recipe:ID or query:&quot;QUERY TEXT&quot; (see quelbo-batch query --help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates an empty cookbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) unless --overwrite is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces an existing BOOK by an empty cookbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints a cookbook&apos;s chapters and recipes as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the chapters and recipes of BOOK as one JSON object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}, rows in key order, fields in table order, Null as null, texts exactly as stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports the recipes of a file into a cookbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character set of a text file: auto (found in the file, the default), utf-8, windows-1252 or ibm437.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduces runs of spaces, as the import&apos;s option does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a failure the import goes on (continue, the default) or ends (stop).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the rows of a query text as JSON lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the query text QUERY on BOOK and prints each row as a JSON object, one per line, in the query&apos;s order.

QUERY is the program&apos;s query dialect, the one its search writes, not SQL at large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]]. A condition compares fields and values with =, &lt;&gt;, &lt;, &gt;, &lt;= and &gt;=, LIKE &apos;pattern&apos; and BETWEEN low AND high (both bounds included, in either order), joined by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, LIKE and ORDER BY ignore case and accents.

LIKE takes the wildcards of Access: * for any run of characters and ? for any one character. # is not the any-digit wildcard here, and every other character stands for itself: % and _ are no wildcards, so LIKE &apos;%dip%&apos; looks for names with percent signs in them and, finding none, prints nothing with exit status 0. Write LIKE &apos;*dip*&apos;.

A date goes between # signs. #2026-12-31# reads the same in every locale; #12/31/2026# and the other short forms are read in the order of the locale&apos;s short date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month first.

Everything else (other statements, a list of fields, functions, joins, DESC, more than two ORDER BY fields) is refused with 3075, a field the table lacks with 3061, a table the cookbook lacks with 3078; a text of more than 10,000 comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a text of more than a million characters is refused at once. For general SQL, open the cookbook with sqlite3: sqlite3 BOOK.qcb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports recipes as text, into another cookbook or to a Meal-Master file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports a selection of BOOK: the whole cookbook, one chapter, one recipe or the rows of a query text. The text follows the copying and exporting preferences of the settings store. An empty selection writes nothing and ends with exit status 1 (&quot;the selection holds no recipes&quot;), so that an older file is not taken for new output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the text file of File &gt; Export; - writes it to stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the text a clipboard copy would hold, all parts joined; - writes it to stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character set of --mealmaster: windows-1252 (the default), ibm437 or utf-8; a character it cannot hold is written as &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then deletes the exported recipes from BOOK, if --confirm yes answers the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes or no (the default): the answer to the question of --delete-after.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted recipes are kept in BOOK&apos;s trash first; when the trash cannot be written, nothing is deleted unless this option says to delete without a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints recipes into a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays a selection of BOOK out as Quick Print does, with the print settings of the settings store (check boxes, fonts, format and margins), writes the pages to OUT.pdf and prints the number of pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints index cards of that size (3x5, 4x6 or 5x8), both faces one page after the other; with --scope recipe:ID only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper by its name (A4, Letter, Legal, ...); without it, the platform&apos;s default paper (Letter where the locale measures in inches, else A4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the recipes kept in a cookbook&apos;s trash as JSON lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the recipes kept in the trash of BOOK (deleted in the last 90 days), newest first, one JSON object per line: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, the time in UTC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts recipes of a cookbook&apos;s trash back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the recipes of BOOK&apos;s trash with these IDs (see trash) back into BOOK, each under the chapter of its chapter&apos;s name (added when missing), and takes them out of the trash. Prints the number restored; an ID not in the trash makes the exit code 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: %1 COMMAND ARGUMENT... [OPTION...]
       %1 COMMAND --help
       %1 --help | --version

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the procedures of Quelbo Recipe File without windows. Questions get the safe answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure is one line, &quot;quelbo-batch: DESCRIPTION (NUMBER)&quot;, and the error log, when logging is on, keeps the full report. An option&apos;s value follows it as &quot;--option VALUE&quot; or &quot;--option=VALUE&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a failure was reported, 2 wrong usage. Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: %1 %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appends the recipes to another cookbook, created when missing (a file, not -).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a Meal-Master file that other recipe programs import, and prints the number of recipes written and of characters written as &quot;?&quot;; - writes the file to stdout and the numbers to stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file to write; - writes it to stdout and the number of pages to stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports the recipes of SOURCE into the cookbook BOOK, as File &gt; Import does, and prints the number of recipes and chapters added. The database types (qcb, otm) read SQLite and Access/Jet files alike, the latter through the quelbo-jetcopy helper. SOURCE - reads a text type (--type mxp, mmf or html) from stdin. Web pages (html) take several SOURCEs, each a saved page or an http:// or https:// address, which is fetched (at most 20 MB within 30 s); a page without schema.org Recipe data ends with exit status 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qcb, mxp, mmf, otm or html; without it, the ending of SOURCE (.htm and .html, or a web address, for html).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchedTransaction</name>
    <message>
        <source>The database engine undid the rows stored in &apos;%1&apos; since the last commit after a failure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBTitlePage</name>
    <message>
        <source>Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChapterCommands</name>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos;? It holds no recipes.</source>
        <translation>Het hoofdstuk &apos;%1&apos; verwijderen? Het bevat geen recepten.</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos; and its one recipe? It goes to the trash.</source>
        <translation>Het hoofdstuk &apos;%1&apos; en zijn ene recept verwijderen? Het gaat naar de prullenbak.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Maximum copy length reached. Paste text now and then select OK to resume copying text to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy complete. Paste now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookbookCommands</name>
    <message>
        <source>Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the cookbook that is open. A new cookbook cannot take its place; choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an Access/Jet database, as cookbooks of the earlier Windows version of the program are. Do you want to convert it into a new cookbook file, %2? The file itself stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. %1 is there already: open it and import recipes into it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. Make the new cookbook %1 and import recipes into it?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipe was exported to %2, the rest were not.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipes were exported to %2, the rest were not.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookbookExporter</name>
    <message>
        <source>the cookbook is read-only (opened from a file that cannot be written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipe was exported to %1; </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes were exported to %1; </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be deleted from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they could not be deleted from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be deleted from %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation>de prullenbak van verwijderde recepten kon geen kopie bewaren, dus ze staan nog allemaal in het kookboek</translation>
    </message>
</context>
<context>
    <name>CookbookFileReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookbookOverwrite</name>
    <message>
        <source>%1 is a cookbook. Saving the PDF file under its name deletes every recipe in it. Do you want to replace the cookbook with the PDF file?</source>
        <translation>%1 is een kookboek. Het PDF-bestand onder deze naam opslaan verwijdert alle recepten erin. Wilt u het kookboek door het PDF-bestand vervangen?</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Saving the text file under its name deletes every recipe in it. Do you want to replace the cookbook with the text file?</source>
        <translation>%1 is een kookboek. Het tekstbestand onder deze naam opslaan verwijdert alle recepten erin. Wilt u het kookboek door het tekstbestand vervangen?</translation>
    </message>
    <message>
        <source>%1 is the open cookbook. The PDF file cannot take its place; choose another file.</source>
        <translation>%1 is het geopende kookboek. Het PDF-bestand kan het niet vervangen; kies een ander bestand.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds these triggers: %2. They are commands kept in the file that would run on every change this program makes, and could add, change or delete recipes unasked. This program never makes triggers and does not use a cookbook that holds them; remove them with another tool (DROP TRIGGER) and try again.</source>
        <translation>%1 bevat deze triggers: %2. Dat zijn opdrachten in het bestand die bij elke wijziging van dit programma zouden worden uitgevoerd en ongevraagd recepten kunnen toevoegen, wijzigen of verwijderen. Dit programma maakt nooit triggers en gebruikt geen kookboek dat ze bevat; verwijder ze met een ander programma (DROP TRIGGER) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database engine cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid operation. A table-type recordset needs a table name, not a query.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The source file is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables of the source file are not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletedRecipesForm</name>
    <message>
        <source>Deleted Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes were deleted from this cookbook in the last %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes deleted from this cookbook in the last %1 days, newest first. Select one or more and choose Restore to put them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipe of this cookbook will be gone for good.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipes of this cookbook will be gone for good.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved error; there is no message for this error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;Chapters&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field cannot be a zero-length string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field can&apos;t be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t update; the cookbook is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule set for the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not an index in this table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has used up its record numbers; no row can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipe is too large to store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cookbook holds triggers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportEnding</name>
    <message>
        <source>Export completed successfully.</source>
        <translation>De export is voltooid.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Meal-Master file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPreferences</name>
    <message>
        <source>Type mismatch: the stored preference &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is the open cookbook. Recipes cannot be exported into the file they come from; choose another file.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (it is a named pipe, a device or a socket) and cannot be used as a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatForm</name>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of columns per page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help pages were not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable line %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelbo Recipe File Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to look up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help has no topic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportAddressForm</name>
    <message>
        <source>Import from Web Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web address of a recipe page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is fetched once and its schema.org recipe data imported into the open cookbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Fetching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Source File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelbo Recipe File (.qcb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mastercook Export File (.mxp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mealmaster (.mmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookworks or On the Menu (.otm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the import file type from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Files|*.MXP;*.QCB;*.OTM;*.MMF;*.HTML;*.HTM|Quelbo Recipe Files (*.qcb)|*.qcb|Mastercook Export Files (*.mxp)|*.mxp|MealMaster Files (*.mmf)|*.mmf|Cookworks Files (*.otm)|*.otm|On the Menu Files (*.otm)|*.otm|Web Pages (*.html *.htm)|*.html;*.htm|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Several files are imported together only as web pages. Choose one file of this type, or the type Web page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReaders</name>
    <message>
        <source>%1 is the open cookbook. Its recipes are already in it; importing it into itself would store every recipe twice. Choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JetCopy</name>
    <message>
        <source>No temporary folder for the copy of %1 can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Access/Jet reader %1 cannot be started, so %2 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reader took longer than %1 seconds and was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reader ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reader wrote no copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged or is not an Access/Jet file (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MasterCookReader</name>
    <message>
        <source>This file is not in Mastercook Export File format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealMasterExporter</name>
    <message numerus="yes">
        <source>%n character that %1 cannot hold was written as &quot;?&quot;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that %1 cannot hold were written as &quot;?&quot;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MealMasterReader</name>
    <message>
        <source>This file is not in MealMaster Export File format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Type mismatch: the stored option &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove extra spaces from recipes when saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete recipes after transfer to another Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm deletes after transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create backup files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtmReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Cookworks / On the Menu file: it has no table &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Path/File access error: &apos;%1&apos; cannot be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. What was stored before stays stored; make room on the disk and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>%1 already exists. Do you want to overwrite it? All that it holds now (%2) is replaced.</source>
        <translation>%1 bestaat al. Wilt u het overschrijven? Alles wat het nu bevat (%2) wordt vervangen.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page %d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRange</name>
    <message>
        <source>Overflow: %1 copies are more than can be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>Path/File access error: the PDF file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Copying and Exporting Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If &quot;Source&quot; field is empty, use this name as the source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate recipes with this this text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include the following fields:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished">De bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation type="unfinished">Het aantal porties</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include chapter names </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Processing recipe %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PreviewForm: Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>Invalid property value: the %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid operation: no document has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid operation: there is no printer to print to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintFont</name>
    <message>
        <source>Invalid property value: the font %1 &quot;%2&quot; is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSetupForm</name>
    <message>
        <source>Print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep recipes together on page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print page numbers </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print chapter name on each page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to index card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fields for printing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished">De bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation type="unfinished">Het aantal porties</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 x 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 x 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 x 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterTarget</name>
    <message>
        <source>Device I/O error: the printer &quot;%1&quot; cannot print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: the printer refused a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: the printer did not take the pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>No printer is installed: save the pages as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages were saved in the PDF file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressSink</name>
    <message>
        <source>Importing file. %1% complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryTokenizer</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryTranslator</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a LIKE pattern is too long (at most %1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in date in query expression &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too long (at most %1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it nests too deeply (parentheses at most %1 levels deep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has too many terms (at most %1 comparisons, of which at most %2 with LIKE)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>Enter a name for the recipe just entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation type="unfinished"></translation>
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
        <translation>De bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Het aantal porties</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servings: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeTrash</name>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipes cannot be kept in the trash of deleted recipes:
%1

Delete them without keeping a copy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash file &apos;%1&apos; is a symbolic link. Deleted recipes are kept only in a file of the trash&apos;s own, so the link is not followed; remove it and try again.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (The file &apos;%1&apos; is read-only.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field can&apos;t be updated. (&apos;%1&apos; is numbered by the database.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has used up its record numbers (the highest is %2); no more rows can be added to &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Field &apos;%1.%2&apos; holds at most %3 characters.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field &apos;%1.%2&apos; cannot be a zero-length string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carriage return + linefeed (^r)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carriage return only (^l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linefeed only (^c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab (^t)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Viewing search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectRecipeForm</name>
    <message>
        <source>Select recipes with these keywords in the recipe body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select recipes from which chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select recipes which were last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by entry order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter two valid dates for recipe date selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceLineReader</name>
    <message>
        <source>The character set %1 is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>The cookbook %1 needs recovery from its journal &apos;%2&apos;, left by a program that ended while writing to it, but its folder &apos;%3&apos; is read-only. Make the folder writable (or copy the cookbook with its journal into one that is) and open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cookbook %1 is in use by another program. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System resource exceeded: out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recipe in %1 holds a text larger than %2 MB, the most this program reads or stores in one recipe.</source>
        <translation>Een recept in %1 bevat een tekst van meer dan %2 MB, het meeste dat dit programma in één recept leest of opslaat.</translation>
    </message>
    <message>
        <source>The cookbook %1 cannot be changed: beside it, where its journal is written, &apos;%2&apos; is a symbolic link, which the program does not write through. Remove or rename the link and try again.</source>
        <translation>Het kookboek %1 kan niet worden gewijzigd: ernaast, waar het journaal wordt geschreven, is &apos;%2&apos; een symbolische koppeling, waardoor het programma niet schrijft. Verwijder of hernoem de koppeling en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>%1: cannot write standard output: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps a home cookbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cookbook (.qcb) to open at start, as File &gt; Open opens it (also a Meal-Master or MasterCook file, for the import).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input (-) cannot be opened; write ./- for a file named -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImportSink</name>
    <message>
        <source>No cookbook is open to import into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import has stopped: nothing more is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipe has no title (its title is Null) and cannot be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The import has stopped; %3 of its recipes are stored in %2, the rest were not stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableInfo</name>
    <message>
        <source>Item not found in this collection. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextRecipeReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipe body that begins at line %1 is larger than %2 and was not stored; its end line may be missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextRewrite</name>
    <message>
        <source>Please select the text area which the carriage returns will be removed from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove carriage returns from the highlighted area?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoSidedCards</name>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the front side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the back side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side %1 print cancelled by operator.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Cookbook View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished">De bron</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation type="unfinished">Het aantal porties</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Carriage Returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter Search Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the recipe &apos;%1&apos; could not be stored. Exit anyway and lose them?</source>
        <translation>De wijzigingen in het recept &apos;%1&apos; konden niet worden opgeslagen. Toch afsluiten en ze kwijtraken?</translation>
    </message>
    <message>
        <source>New Cookbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Cookbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — Quelbo Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from &amp;Web Address…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recen&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deleted Recipes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>The page %1 could not be fetched: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a web address; an address begins with http:// or https://.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 could not be fetched: no temporary file could be made (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not arrive within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a web page but %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be written to a temporary file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was sent on more than %1 times (a redirect loop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was sent on from a secure to an insecure address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the secure connection was refused (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave no answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPageReader</name>
    <message>
        <source>%1 holds no recipe in a form this program reads (schema.org Recipe data).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipes from %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages without a recipe: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes had a field too long for the cookbook; it was shortened.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe from %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page without a recipe: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe had a field too long for the cookbook; it was shortened.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRecipeRecord</name>
    <message>
        <source>Prep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cook %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuisine: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: the folder &apos;%1&apos; cannot be written, so &apos;%2&apos; cannot be made there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file &apos;%1&apos;. You need permission to view its data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be written, so the cookbook &apos;%2&apos; in it is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or not a database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
