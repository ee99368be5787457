<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quelbo Recipe File</source>
        <translation>Über Quelbo Recipe File</translation>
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
        <translation>Version %1 für %2, %3 Bit</translation>
    </message>
    <message>
        <source>Copyright © 2026‧ the Quelbo Recipe File developers.
Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law.
The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Copyright © 2026‧ die Entwickler von Quelbo Recipe File.
Freie Software unter der GNU General Public License, Version 3 oder neuer: Sie dürfen sie nach deren Bedingungen weitergeben und verändern. Sie wird OHNE JEDE GEWÄHRLEISTUNG geliefert, soweit das Gesetz es zulässt.
Die Lizenz steht unter https://www.gnu.org/licenses/gpl-3.0.html und unter Debian in /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>Report problems to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (see Help &gt; Technical Support for what to send). Home page: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Probleme melden Sie bitte an &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (was Sie mitschicken sollten, steht unter Hilfe &gt; Technischer Support). Homepage: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>BackupCopy</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>E/A-Fehler am Gerät: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; try &apos;%2 --help&apos;</source>
        <translation>%1; siehe &apos;%2 --help&apos;</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>%1 &apos;%2&apos; ist unbekannt</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>E/A-Fehler am Gerät: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>E/A-Fehler am Gerät: %1</translation>
    </message>
    <message>
        <source>%1 already exists; give --overwrite to replace it</source>
        <translation>%1 gibt es schon; mit --overwrite wird die Datei ersetzt</translation>
    </message>
    <message>
        <source>give the type of %1 with --type</source>
        <translation>geben Sie den Typ von %1 mit --type an</translation>
    </message>
    <message>
        <source>%1 and %2 added.</source>
        <translation>%1 und %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter</source>
        <translation>
            <numerusform>%n Kapitel</numerusform>
            <numerusform>%n Kapitel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n Kapitel</numerusform>
            <numerusform>%n Kapitel</numerusform>
        </translation>
    </message>
    <message>
        <source>give one of --text, --clipboard-text, --cookbook or --mealmaster</source>
        <translation>geben Sie eine der Optionen --text, --clipboard-text, --cookbook oder --mealmaster an</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>geben Sie nur eine der Optionen %1 an</translation>
    </message>
    <message>
        <source>--delete-after goes with --cookbook only</source>
        <translation>--delete-after gibt es nur zusammen mit --cookbook</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--encoding goes with --mealmaster only</source>
        <translation>--encoding gibt es nur zusammen mit --mealmaster</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe written</source>
        <translation>
            <numerusform>%n Rezept geschrieben</numerusform>
            <numerusform>%n Rezepte geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes written</source>
        <translation>
            <numerusform>%n Rezept geschrieben</numerusform>
            <numerusform>%n Rezepte geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n Zeichen als „?“ geschrieben</numerusform>
            <numerusform>%n Zeichen als „?“ geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n Zeichen als „?“ geschrieben</numerusform>
            <numerusform>%n Zeichen als „?“ geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the ID of a recipe in the trash (see trash BOOK)</source>
        <translation>&apos;%1&apos; ist nicht die ID eines Rezepts im Papierkorb (siehe trash BOOK)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe restored.</source>
        <translation>
            <numerusform>%n Rezept wiederhergestellt.</numerusform>
            <numerusform>%n Rezepte wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes restored.</source>
        <translation>
            <numerusform>%n Rezept wiederhergestellt.</numerusform>
            <numerusform>%n Rezepte wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the IDs are not in the trash of %2</source>
        <translation>%1 der IDs sind nicht im Papierkorb von %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>several sources are read for the type html only</source>
        <translation>mehrere Quellen werden nur für den Typ html gelesen</translation>
    </message>
    <message>
        <source>standard input (-) is read for the text types mxp, mmf and html only</source>
        <translation>die Standardeingabe (-) wird nur für die Texttypen mxp, mmf und html gelesen</translation>
    </message>
</context>
<context>
    <name>BatchPrint</name>
    <message>
        <source>give the PDF file with --pdf</source>
        <translation>geben Sie die PDF-Datei mit --pdf an</translation>
    </message>
    <message>
        <source>--cards goes with --scope recipe:ID only</source>
        <translation>--cards gibt es nur zusammen mit --scope recipe:ID</translation>
    </message>
</context>
<context>
    <name>BatchPrintLauncher</name>
    <message>
        <source>The print helper %1 cannot be started: %2</source>
        <translation>Das Druckhilfsprogramm %1 lässt sich nicht starten: %2</translation>
    </message>
</context>
<context>
    <name>BatchSteps</name>
    <message>
        <source>give the selection with --scope</source>
        <translation>geben Sie die Auswahl mit --scope an</translation>
    </message>
    <message>
        <source>the ID %1 in --scope %2 is out of range (IDs go up to %3)</source>
        <translation>die ID %1 in --scope %2 liegt außerhalb des Bereichs (IDs gehen bis %3)</translation>
    </message>
    <message>
        <source>the selection holds no recipes; nothing was written</source>
        <translation>die Auswahl enthält keine Rezepte; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>a cookbook cannot be standard input or output (-); write ./- for a file named -</source>
        <translation>ein Kochbuch kann nicht Standardein- oder -ausgabe (-) sein; für eine Datei namens - schreiben Sie ./-</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchTool</name>
    <message>
        <source>What is taken: file (the whole cookbook), chapter:ID, recipe:ID or query:&quot;QUERY TEXT&quot; (see quelbo-batch query --help).</source>
        <translation>Was genommen wird: file (das ganze Kochbuch), chapter:ID, recipe:ID oder query:&quot;ABFRAGETEXT&quot; (siehe quelbo-batch query --help).</translation>
    </message>
    <message>
        <source>Creates an empty cookbook.</source>
        <translation>Legt ein leeres Kochbuch an.</translation>
    </message>
    <message>
        <source>Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) unless --overwrite is given.</source>
        <translation>Legt das leere Kochbuch BOOK an. Ein vorhandenes BOOK bleibt erhalten (Exit-Status 1), außer mit --overwrite.</translation>
    </message>
    <message>
        <source>Replaces an existing BOOK by an empty cookbook.</source>
        <translation>Ersetzt ein vorhandenes BOOK durch ein leeres Kochbuch.</translation>
    </message>
    <message>
        <source>Prints a cookbook&apos;s chapters and recipes as JSON.</source>
        <translation>Gibt die Kapitel und Rezepte eines Kochbuchs als JSON aus.</translation>
    </message>
    <message>
        <source>Prints the chapters and recipes of BOOK as one JSON object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}, rows in key order, fields in table order, Null as null, texts exactly as stored.</source>
        <translation>Gibt die Kapitel und Rezepte von BOOK als ein JSON-Objekt {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]} aus: Zeilen in der Reihenfolge der Schlüssel, Felder in der Reihenfolge der Tabelle, Null als null, Texte genau so, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Imports the recipes of a file into a cookbook.</source>
        <translation>Importiert die Rezepte einer Datei in ein Kochbuch.</translation>
    </message>
    <message>
        <source>The character set of a text file: auto (found in the file, the default), utf-8, windows-1252 or ibm437.</source>
        <translation>Der Zeichensatz einer Textdatei: auto (aus der Datei erkannt, die Vorgabe), utf-8, windows-1252 oder ibm437.</translation>
    </message>
    <message>
        <source>Reduces runs of spaces, as the import&apos;s option does.</source>
        <translation>Fasst mehrfache Leerzeichen zusammen, wie die Option des Imports.</translation>
    </message>
    <message>
        <source>After a failure the import goes on (continue, the default) or ends (stop).</source>
        <translation>Nach einem Fehler läuft der Import weiter (continue, die Vorgabe) oder endet (stop).</translation>
    </message>
    <message>
        <source>Prints the rows of a query text as JSON lines.</source>
        <translation>Gibt die Zeilen eines Abfragetexts als JSON-Zeilen aus.</translation>
    </message>
    <message>
        <source>Runs the query text QUERY on BOOK and prints each row as a JSON object, one per line, in the query&apos;s order.

QUERY is the program&apos;s query dialect, the one its search writes, not SQL at large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]]. A condition compares fields and values with =, &lt;&gt;, &lt;, &gt;, &lt;= and &gt;=, LIKE &apos;pattern&apos; and BETWEEN low AND high (both bounds included, in either order), joined by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, LIKE and ORDER BY ignore case and accents.

LIKE takes the wildcards of Access: * for any run of characters and ? for any one character. # is not the any-digit wildcard here, and every other character stands for itself: % and _ are no wildcards, so LIKE &apos;%dip%&apos; looks for names with percent signs in them and, finding none, prints nothing with exit status 0. Write LIKE &apos;*dip*&apos;.

A date goes between # signs. #2026-12-31# reads the same in every locale; #12/31/2026# and the other short forms are read in the order of the locale&apos;s short date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month first.

Everything else (other statements, a list of fields, functions, joins, DESC, more than two ORDER BY fields) is refused with 3075, a field the table lacks with 3061, a table the cookbook lacks with 3078; a text of more than 10,000 comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a text of more than a million characters is refused at once. For general SQL, open the cookbook with sqlite3: sqlite3 BOOK.qcb.</source>
        <translation>Führt den Abfragetext QUERY auf BOOK aus und gibt jede Zeile als JSON-Objekt aus, eines pro Zeile, in der Reihenfolge der Abfrage.

QUERY ist die Abfragesprache des Programms, die seine Suche schreibt, nicht SQL allgemein: SELECT * FROM Tabelle [WHERE Bedingung] [ORDER BY Feld [ASC] [, Feld [ASC]]]. Eine Bedingung vergleicht Felder und Werte mit =, &lt;&gt;, &lt;, &gt;, &lt;= und &gt;=, LIKE &apos;Muster&apos; und BETWEEN unten AND oben (beide Grenzen eingeschlossen, in beliebiger Reihenfolge), verbunden mit AND, OR, NOT und Klammern. Texte stehen in einfachen oder doppelten Anführungszeichen; Vergleiche, LIKE und ORDER BY unterscheiden weder Groß- und Kleinschreibung noch Akzente.

LIKE nimmt die Platzhalter von Access: * für beliebig viele Zeichen und ? für genau ein Zeichen. # ist hier kein Platzhalter für Ziffern, und jedes andere Zeichen steht für sich selbst: % und _ sind keine Platzhalter, also sucht LIKE &apos;%dip%&apos; nach Namen mit Prozentzeichen darin und gibt, wenn es keine findet, nichts aus, mit Exit-Status 0. Schreiben Sie LIKE &apos;*dip*&apos;.

Ein Datum steht zwischen #-Zeichen. #2026-12-31# gilt in jedem Gebietsschema gleich; #12/31/2026# und die anderen Kurzformen werden in der Reihenfolge des kurzen Datums des Gebietsschemas gelesen (LC_TIME, LANG), #12/31/2026# also nur dort, wo der Monat zuerst steht.

Alles andere (andere Anweisungen, eine Liste von Feldern, Funktionen, Joins, DESC, mehr als zwei ORDER-BY-Felder) wird mit 3075 abgewiesen, ein Feld, das die Tabelle nicht hat, mit 3061, eine Tabelle, die das Kochbuch nicht hat, mit 3078; ein Text mit mehr als 10.000 Vergleichen (1.000 mit LIKE), ein LIKE-Muster mit mehr als 1.000 Zeichen oder ein Text mit mehr als einer Million Zeichen wird sofort abgewiesen. Für allgemeines SQL öffnen Sie das Kochbuch mit sqlite3: sqlite3 BOOK.qcb.</translation>
    </message>
    <message>
        <source>Exports recipes as text, into another cookbook or to a Meal-Master file.</source>
        <translation>Exportiert Rezepte als Text, in ein anderes Kochbuch oder in eine Meal-Master-Datei.</translation>
    </message>
    <message>
        <source>Exports a selection of BOOK: the whole cookbook, one chapter, one recipe or the rows of a query text. The text follows the copying and exporting preferences of the settings store. An empty selection writes nothing and ends with exit status 1 (&quot;the selection holds no recipes&quot;), so that an older file is not taken for new output.</source>
        <translation>Exportiert eine Auswahl aus BOOK: das ganze Kochbuch, ein Kapitel, ein Rezept oder die Zeilen eines Abfragetexts. Der Text folgt den Einstellungen für Kopieren und Exportieren aus den gespeicherten Einstellungen. Eine leere Auswahl schreibt nichts und endet mit Exit-Status 1 („die Auswahl enthält keine Rezepte“), damit eine ältere Datei nicht für neue Ausgabe gehalten wird.</translation>
    </message>
    <message>
        <source>Writes the text file of File &gt; Export; - writes it to stdout.</source>
        <translation>Schreibt die Textdatei von Datei &gt; Exportieren; - schreibt sie nach stdout.</translation>
    </message>
    <message>
        <source>Writes the text a clipboard copy would hold, all parts joined; - writes it to stdout.</source>
        <translation>Schreibt den Text, den eine Kopie in die Zwischenablage hätte, alle Teile zusammen; - schreibt ihn nach stdout.</translation>
    </message>
    <message>
        <source>The character set of --mealmaster: windows-1252 (the default), ibm437 or utf-8; a character it cannot hold is written as &quot;?&quot;.</source>
        <translation>Der Zeichensatz von --mealmaster: windows-1252 (die Vorgabe), ibm437 oder utf-8; ein Zeichen, das er nicht kennt, wird als &quot;?&quot; geschrieben.</translation>
    </message>
    <message>
        <source>Then deletes the exported recipes from BOOK, if --confirm yes answers the question.</source>
        <translation>Löscht danach die exportierten Rezepte aus BOOK, wenn --confirm yes die Frage beantwortet.</translation>
    </message>
    <message>
        <source>yes or no (the default): the answer to the question of --delete-after.</source>
        <translation>yes oder no (die Vorgabe): die Antwort auf die Frage von --delete-after.</translation>
    </message>
    <message>
        <source>Deleted recipes are kept in BOOK&apos;s trash first; when the trash cannot be written, nothing is deleted unless this option says to delete without a copy.</source>
        <translation>Gelöschte Rezepte kommen zuerst in den Papierkorb von BOOK; lässt sich der Papierkorb nicht schreiben, wird nichts gelöscht, außer diese Option sagt, ohne Kopie zu löschen.</translation>
    </message>
    <message>
        <source>Prints recipes into a PDF file.</source>
        <translation>Druckt Rezepte in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>Lays a selection of BOOK out as Quick Print does, with the print settings of the settings store (check boxes, fonts, format and margins), writes the pages to OUT.pdf and prints the number of pages.</source>
        <translation>Setzt eine Auswahl aus BOOK wie Schnelldruck, mit den gespeicherten Druckeinstellungen (Kontrollkästchen, Schriften, Format und Ränder), schreibt die Seiten nach OUT.pdf und gibt die Zahl der Seiten aus.</translation>
    </message>
    <message>
        <source>Prints index cards of that size (3x5, 4x6 or 5x8), both faces one page after the other; with --scope recipe:ID only.</source>
        <translation>Druckt Karteikarten dieser Größe (3x5, 4x6 oder 5x8), beide Seiten nacheinander; nur mit --scope recipe:ID.</translation>
    </message>
    <message>
        <source>The paper by its name (A4, Letter, Legal, ...); without it, the platform&apos;s default paper (Letter where the locale measures in inches, else A4).</source>
        <translation>Das Papier mit seinem Namen (A4, Letter, Legal, ...); ohne die Option das Standardpapier des Systems (Letter, wo das Gebietsschema in Zoll misst, sonst A4).</translation>
    </message>
    <message>
        <source>Prints the recipes kept in a cookbook&apos;s trash as JSON lines.</source>
        <translation>Gibt die Rezepte im Papierkorb eines Kochbuchs als JSON-Zeilen aus.</translation>
    </message>
    <message>
        <source>Prints the recipes kept in the trash of BOOK (deleted in the last 90 days), newest first, one JSON object per line: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, the time in UTC.</source>
        <translation>Gibt die Rezepte im Papierkorb von BOOK aus (in den letzten 90 Tagen gelöscht), die neuesten zuerst, ein JSON-Objekt pro Zeile: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, die Zeit in UTC.</translation>
    </message>
    <message>
        <source>Puts recipes of a cookbook&apos;s trash back.</source>
        <translation>Holt Rezepte aus dem Papierkorb eines Kochbuchs zurück.</translation>
    </message>
    <message>
        <source>Puts the recipes of BOOK&apos;s trash with these IDs (see trash) back into BOOK, each under the chapter of its chapter&apos;s name (added when missing), and takes them out of the trash. Prints the number restored; an ID not in the trash makes the exit code 1.</source>
        <translation>Holt die Rezepte mit diesen IDs (siehe trash) aus dem Papierkorb von BOOK zurück in BOOK, jedes in das Kapitel mit dem Namen seines Kapitels (das angelegt wird, wenn es fehlt), und nimmt sie aus dem Papierkorb. Gibt die Zahl der wiederhergestellten aus; eine ID, die nicht im Papierkorb ist, ergibt den Exit-Code 1.</translation>
    </message>
    <message>
        <source>usage: %1 COMMAND ARGUMENT... [OPTION...]
       %1 COMMAND --help
       %1 --help | --version

</source>
        <translation>Aufruf: %1 BEFEHL ARGUMENT... [OPTION...]
        %1 BEFEHL --help
        %1 --help | --version

</translation>
    </message>
    <message>
        <source>Runs the procedures of Quelbo Recipe File without windows. Questions get the safe answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure is one line, &quot;quelbo-batch: DESCRIPTION (NUMBER)&quot;, and the error log, when logging is on, keeps the full report. An option&apos;s value follows it as &quot;--option VALUE&quot; or &quot;--option=VALUE&quot;.</source>
        <translation>Führt die Abläufe von Quelbo Recipe File ohne Fenster aus. Fragen bekommen die sichere Antwort (Nein, Abbrechen), außer eine Option sagt etwas anderes. Meldungen gehen nach stderr; ein Fehler ist eine Zeile, &quot;quelbo-batch: BESCHREIBUNG (NUMMER)&quot;, und das Fehlerprotokoll, wenn es eingeschaltet ist, hält den ganzen Bericht fest. Der Wert einer Option folgt ihr als &quot;--option WERT&quot; oder &quot;--option=WERT&quot;.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a failure was reported, 2 wrong usage. Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.</source>
        <translation>Exit-Status: 0 Erfolg, 1 ein Fehler wurde gemeldet, 2 falscher Aufruf. &apos;%1 BEFEHL --help&apos; zeigt die Optionen eines Befehls.</translation>
    </message>
    <message>
        <source>usage: %1 %2 </source>
        <translation>Aufruf: %1 %2 </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Appends the recipes to another cookbook, created when missing (a file, not -).</source>
        <translation>Hängt die Rezepte an ein anderes Kochbuch an, das angelegt wird, wenn es fehlt (eine Datei, nicht -).</translation>
    </message>
    <message>
        <source>Writes a Meal-Master file that other recipe programs import, and prints the number of recipes written and of characters written as &quot;?&quot;; - writes the file to stdout and the numbers to stderr.</source>
        <translation>Schreibt eine Meal-Master-Datei, die andere Rezeptprogramme importieren, und gibt die Zahl der geschriebenen Rezepte und der als &quot;?&quot; geschriebenen Zeichen aus; - schreibt die Datei nach stdout und die Zahlen nach stderr.</translation>
    </message>
    <message>
        <source>The PDF file to write; - writes it to stdout and the number of pages to stderr.</source>
        <translation>Die zu schreibende PDF-Datei; - schreibt sie nach stdout und die Zahl der Seiten nach stderr.</translation>
    </message>
    <message>
        <source>Imports the recipes of SOURCE into the cookbook BOOK, as File &gt; Import does, and prints the number of recipes and chapters added. The database types (qcb, otm) read SQLite and Access/Jet files alike, the latter through the quelbo-jetcopy helper. SOURCE - reads a text type (--type mxp, mmf or html) from stdin. Web pages (html) take several SOURCEs, each a saved page or an http:// or https:// address, which is fetched (at most 20 MB within 30 s); a page without schema.org Recipe data ends with exit status 1.</source>
        <translation>Importiert die Rezepte aus SOURCE in das Kochbuch BOOK, wie Datei &gt; Importieren, und gibt die Zahl der hinzugefügten Rezepte und Kapitel aus. Die Datenbanktypen (qcb, otm) lesen SQLite- wie Access/Jet-Dateien, Letztere über das Hilfsprogramm quelbo-jetcopy. SOURCE - liest einen Texttyp (--type mxp, mmf oder html) von stdin. Webseiten (html) nehmen mehrere SOURCEs, jede eine gespeicherte Seite oder eine http://- oder https://-Adresse, die abgerufen wird (höchstens 20 MB in 30 s); eine Seite ohne schema.org-Recipe-Daten endet mit Exit-Status 1.</translation>
    </message>
    <message>
        <source>One of %1; without it, the ending of SOURCE (.htm and .html, or a web address, for html).</source>
        <translation>Eines von %1; ohne die Option die Endung von SOURCE (.htm und .html, oder eine Webadresse, für html).</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8; file names must be valid UTF-8 (rename the file)</source>
        <translation>Argument %1 ist kein gültiges UTF-8; Dateinamen müssen gültiges UTF-8 sein (benennen Sie die Datei um)</translation>
    </message>
</context>
<context>
    <name>BatchedTransaction</name>
    <message>
        <source>The database engine undid the rows stored in &apos;%1&apos; since the last commit after a failure.</source>
        <translation>Nach einem Fehler hat die Datenbank die seit dem letzten Festschreiben in &apos;%1&apos; gespeicherten Zeilen zurückgenommen.</translation>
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
        <translation>Geben Sie einen Namen für das Kapitel ein.</translation>
    </message>
    <message>
        <source>New Chapter</source>
        <translation>Neues Kapitel</translation>
    </message>
    <message>
        <source>Edit Chapter</source>
        <translation>Kapitel umbenennen</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos;? It holds no recipes.</source>
        <translation>Das Kapitel &apos;%1&apos; löschen? Es enthält keine Rezepte.</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos; and its one recipe? It goes to the trash.</source>
        <translation>Das Kapitel &apos;%1&apos; und sein einziges Rezept löschen? Das Rezept kommt in den Papierkorb.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the chapter &apos;%1&apos; and its %Ln recipes? They go to the trash.</source>
        <translation>
            <numerusform>Das Kapitel &apos;%1&apos; und sein %Ln Rezept löschen? Es kommt in den Papierkorb.</numerusform>
            <numerusform>Das Kapitel &apos;%1&apos; und seine %Ln Rezepte löschen? Sie kommen in den Papierkorb.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChapterListForm</name>
    <message>
        <source>Select a chapter</source>
        <translation>Kapitel wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Maximum copy length reached. Paste text now and then select OK to resume copying text to the clipboard.</source>
        <translation>Die Zwischenablage ist voll. Fügen Sie den Text jetzt ein und wählen Sie dann OK, um mit dem Kopieren in die Zwischenablage weiterzumachen.</translation>
    </message>
    <message>
        <source>Copy complete. Paste now.</source>
        <translation>Kopieren abgeschlossen. Sie können den Text jetzt einfügen.</translation>
    </message>
</context>
<context>
    <name>CookbookCommands</name>
    <message>
        <source>Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Quelbo-Kochbücher (*.qcb)|*.qcb|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 is the cookbook that is open. A new cookbook cannot take its place; choose another file.</source>
        <translation>%1 ist das geöffnete Kochbuch. Ein neues Kochbuch kann nicht an seine Stelle treten; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>%1 is an Access/Jet database, as cookbooks of the earlier Windows version of the program are. Do you want to convert it into a new cookbook file, %2? The file itself stays as it is.</source>
        <translation>%1 ist eine Access/Jet-Datenbank, wie die Kochbücher der früheren Windows-Version des Programms. Möchten Sie sie in eine neue Kochbuchdatei umwandeln, %2? Die Datei selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. %1 is there already: open it and import recipes into it?</source>
        <translation>Rezepte werden in einer Kochbuchdatei aufbewahrt. %1 gibt es schon: diese öffnen und die Rezepte hinein importieren?</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. Make the new cookbook %1 and import recipes into it?</source>
        <translation>Rezepte werden in einer Kochbuchdatei aufbewahrt. Das neue Kochbuch %1 anlegen und die Rezepte hinein importieren?</translation>
    </message>
    <message>
        <source>%1 is a %2 file of recipes, not a cookbook. Its recipes can be imported into a cookbook.

Choose Yes to open a cookbook for them, No to create a new cookbook for them, or Cancel to leave them.</source>
        <translation>%1 ist eine %2-Rezeptdatei, kein Kochbuch. Ihre Rezepte lassen sich in ein Kochbuch importieren.

Wählen Sie Ja, um ein Kochbuch für sie zu öffnen, Nein, um ein neues Kochbuch für sie anzulegen, oder Abbrechen, um sie so zu lassen.</translation>
    </message>
</context>
<context>
    <name>CookbookCopy</name>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipe was exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 Der Export wurde abgebrochen; %n Rezept wurde nach %2 exportiert, der Rest nicht.</numerusform>
            <numerusform>%1 Der Export wurde abgebrochen; %n Rezepte wurden nach %2 exportiert, der Rest nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipes were exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 Der Export wurde abgebrochen; %n Rezept wurde nach %2 exportiert, der Rest nicht.</numerusform>
            <numerusform>%1 Der Export wurde abgebrochen; %n Rezepte wurden nach %2 exportiert, der Rest nicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookbookExporter</name>
    <message>
        <source>the cookbook is read-only (opened from a file that cannot be written)</source>
        <translation>das Kochbuch ist schreibgeschützt (aus einer Datei geöffnet, die sich nicht schreiben lässt)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe was exported to %1; </source>
        <translation>
            <numerusform>%n Rezept wurde nach %1 exportiert; </numerusform>
            <numerusform>%n Rezepte wurden nach %1 exportiert; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes were exported to %1; </source>
        <translation>
            <numerusform>%n Rezept wurde nach %1 exportiert; </numerusform>
            <numerusform>%n Rezepte wurden nach %1 exportiert; </numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be deleted from %1</source>
        <translation>es ließ sich nicht aus %1 löschen</translation>
    </message>
    <message>
        <source>they could not be deleted from %1</source>
        <translation>sie ließen sich nicht aus %1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be deleted from %1</source>
        <translation>
            <numerusform>%n davon ließ sich nicht aus %1 löschen</numerusform>
            <numerusform>%n davon ließen sich nicht aus %1 löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the recipe just exported to %1 from %2? It goes to the trash.</source>
        <translation>Das eben nach %1 exportierte Rezept aus %2 löschen? Es kommt in den Papierkorb.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %Ln recipes just exported to %1 from %2? They go to the trash.</source>
        <translation>
            <numerusform>Das eben nach %1 exportierte %Ln Rezept aus %2 löschen? Es kommt in den Papierkorb.</numerusform>
            <numerusform>Die %Ln eben nach %1 exportierten Rezepte aus %2 löschen? Sie kommen in den Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>the trash of deleted recipes could not keep a copy, so every one of them is still in the cookbook</source>
        <translation>der Papierkorb konnte keine Kopie aufbewahren, deshalb sind alle noch im Kochbuch</translation>
    </message>
</context>
<context>
    <name>CookbookFileReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>CookbookOverwrite</name>
    <message>
        <source>%1 is a cookbook. Saving the PDF file under its name deletes every recipe in it. Do you want to replace the cookbook with the PDF file?</source>
        <translation>%1 ist ein Kochbuch. Wird die PDF-Datei unter diesem Namen gespeichert, sind alle Rezepte darin gelöscht. Möchten Sie das Kochbuch durch die PDF-Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Saving the text file under its name deletes every recipe in it. Do you want to replace the cookbook with the text file?</source>
        <translation>%1 ist ein Kochbuch. Wird die Textdatei unter diesem Namen gespeichert, sind alle Rezepte darin gelöscht. Möchten Sie das Kochbuch durch die Textdatei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is the open cookbook. The PDF file cannot take its place; choose another file.</source>
        <translation>%1 ist das geöffnete Kochbuch. Die PDF-Datei kann nicht an seine Stelle treten; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Making a new, empty cookbook under its name deletes every recipe in it. Do you want to replace the cookbook with a new one?</source>
        <translation>%1 ist ein Kochbuch. Ein neues, leeres Kochbuch unter diesem Namen anzulegen, löscht alle Rezepte darin. Möchten Sie das Kochbuch durch ein neues ersetzen?</translation>
    </message>
</context>
<context>
    <name>CookbookSchema</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>Nicht erkanntes Datenbankformat &apos;%1&apos;. Die Datei ist kein Kochbuch: Sie hat keine Tabelle &apos;%2&apos; mit den Feldern eines Kochbuchs.</translation>
    </message>
    <message>
        <source>%1 is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>%1 ist kein Kochbuch: Die Datei hat keine Tabelle &apos;%2&apos; mit den Feldern eines Kochbuchs.</translation>
    </message>
    <message>
        <source>%1 holds these triggers: %2. They are commands kept in the file that would run on every change this program makes, and could add, change or delete recipes unasked. This program never makes triggers and does not use a cookbook that holds them; remove them with another tool (DROP TRIGGER) and try again.</source>
        <translation>%1 enthält diese Trigger: %2. Das sind in der Datei gespeicherte Befehle, die bei jeder Änderung durch dieses Programm ablaufen und ungefragt Rezepte hinzufügen, ändern oder löschen könnten. Dieses Programm legt nie Trigger an und benutzt kein Kochbuch, das welche enthält; entfernen Sie sie mit einem anderen Werkzeug (DROP TRIGGER) und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database engine cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation>Die Datenbank findet die Eingabetabelle oder -abfrage &apos;%1&apos; nicht. Prüfen Sie, ob es sie gibt und ob ihr Name richtig geschrieben ist.</translation>
    </message>
    <message>
        <source>Invalid operation. A table-type recordset needs a table name, not a query.</source>
        <translation>Ungültige Operation. Ein Recordset vom Typ Tabelle braucht einen Tabellennamen, keine Abfrage.</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Zugriff verweigert: %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1)</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt. (%1)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is read-only.</source>
        <translation>Die Datei &apos;%1&apos; ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The source file is not open.</source>
        <translation>Die Quelldatei ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>A table of the source file could not be opened (reported before); the file may be damaged.</source>
        <translation>Eine Tabelle der Quelldatei konnte nicht geöffnet werden (zuvor gemeldet); die Datei ist möglicherweise beschädigt.</translation>
    </message>
</context>
<context>
    <name>DeletedRecipesForm</name>
    <message>
        <source>Deleted Recipes</source>
        <translation>Gelöschte Rezepte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Deleted on</source>
        <translation>Gelöscht am</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>Papierkorb &amp;leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No recipes were deleted from this cookbook in the last %1 days.</source>
        <translation>In den letzten %1 Tagen wurden aus diesem Kochbuch keine Rezepte gelöscht.</translation>
    </message>
    <message>
        <source>Recipes deleted from this cookbook in the last %1 days, newest first. Select one or more and choose Restore to put them back.</source>
        <translation>Rezepte, die in den letzten %1 Tagen aus diesem Kochbuch gelöscht wurden, die neuesten zuerst. Markieren Sie eines oder mehrere und wählen Sie Wiederherstellen, um sie zurückzuholen.</translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipe of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>Den Papierkorb leeren? Das %n gelöschte Rezept dieses Kochbuchs ist dann endgültig weg.</numerusform>
            <numerusform>Den Papierkorb leeren? Die %n gelöschten Rezepte dieses Kochbuchs sind dann endgültig weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipes of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>Den Papierkorb leeren? Das %n gelöschte Rezept dieses Kochbuchs ist dann endgültig weg.</numerusform>
            <numerusform>Den Papierkorb leeren? Die %n gelöschten Rezepte dieses Kochbuchs sind dann endgültig weg.</numerusform>
        </translation>
    </message>
    <message>
        <source>One recipe went back into the cookbook, into the chapter %1.</source>
        <translation>Ein Rezept ist wieder im Kochbuch, im Kapitel %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapter %1.</source>
        <translation>
            <numerusform>%Ln Rezept ist wieder im Kochbuch, im Kapitel %1.</numerusform>
            <numerusform>%Ln Rezepte sind wieder im Kochbuch, im Kapitel %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapters %1.</source>
        <translation>
            <numerusform>%Ln Rezept ist wieder im Kochbuch, in den Kapiteln %1.</numerusform>
            <numerusform>%Ln Rezepte sind wieder im Kochbuch, in den Kapiteln %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
</context>
<context>
    <name>ErrorNumbers</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler am Gerät</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Ungültiger Index für das Eigenschaftsfeld</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Das Objekt unterstützt diese Eigenschaft oder Methode nicht</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Reserved error; there is no message for this error.</source>
        <translation>Reservierter Fehler; für diesen Fehler gibt es keine Meldung.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation>Die Datenbank konnte die Datei nicht öffnen. Ein anderer Benutzer hat sie bereits exklusiv geöffnet, oder Sie brauchen die Berechtigung, ihre Daten anzusehen.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Syntaxfehler im Abfrageausdruck.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.</source>
        <translation>Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten. Fügen Sie weniger Daten ein.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;Chapters&apos;.</source>
        <translation>Sie können keinen Datensatz hinzufügen oder ändern, da ein zugehöriger Datensatz in der Tabelle &apos;Chapters&apos; nötig ist.</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>Die Datenbank gibt es bereits.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Die Operation wird für diesen Objekttyp nicht unterstützt.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Element in dieser Auflistung nicht gefunden.</translation>
    </message>
    <message>
        <source>Field cannot be a zero-length string.</source>
        <translation>Das Feld darf keine leere Zeichenfolge sein.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Nicht erkanntes Datenbankformat.</translation>
    </message>
    <message>
        <source>The source file could not be read.</source>
        <translation>Die Quelldatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Die Operation ist ohne aktuellen Index ungültig.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Die gewünschten Änderungen an der Tabelle wurden nicht ausgeführt, da sie doppelte Werte im Index, im Primärschlüssel oder in der Beziehung erzeugen würden.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Zu wenige Parameter. 1 erwartet.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>Die Datenbank findet die Eingabetabelle oder -abfrage nicht.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Keine gültige Textmarke.</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated.</source>
        <translation>Das Feld kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Der Datensatz ist gelöscht.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Ungültige Operation.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update; the cookbook is in use by another program.</source>
        <translation>Aktualisieren nicht möglich; das Kochbuch wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule set for the table.</source>
        <translation>Ein oder mehrere Werte sind durch die Gültigkeitsregel der Tabelle nicht erlaubt.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Fehler bei der Datentypumwandlung.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression.</source>
        <translation>Datentypen im Kriterienausdruck unverträglich.</translation>
    </message>
    <message>
        <source>The name is not an index in this table.</source>
        <translation>Der Name ist kein Index dieser Tabelle.</translation>
    </message>
    <message>
        <source>The database engine failed.</source>
        <translation>Die Datenbank ist gescheitert.</translation>
    </message>
    <message>
        <source>The table has used up its record numbers; no row can be added.</source>
        <translation>Die Tabelle hat ihre Datensatznummern aufgebraucht; es kann keine Zeile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8.</source>
        <translation>Der Dateiname ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>The recipe is too large to store.</source>
        <translation>Das Rezept ist zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objekt ungültig oder nicht mehr festgelegt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>The cookbook holds triggers.</source>
        <translation>Das Kochbuch enthält Trigger.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>Active Form: </source>
        <translation>Aktives Fenster: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Modul: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Fehlernummer: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Weitermachen?</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Zugriff verweigert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more report like the last one was not shown.</source>
        <translation>
            <numerusform>%n weitere Meldung wie die letzte wurde nicht angezeigt.</numerusform>
            <numerusform>%n weitere Meldungen wie die letzte wurden nicht angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more reports like the last one were not shown.</source>
        <translation>
            <numerusform>%n weitere Meldung wie die letzte wurde nicht angezeigt.</numerusform>
            <numerusform>%n weitere Meldungen wie die letzte wurden nicht angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The error log keeps every one.</source>
        <translation>Das Fehlerprotokoll enthält alle.</translation>
    </message>
</context>
<context>
    <name>ExportEnding</name>
    <message>
        <source>Export completed successfully.</source>
        <translation>Der Export ist abgeschlossen.</translation>
    </message>
    <message>
        <source>One recipe was written to %1.</source>
        <translation>Ein Rezept wurde nach %1 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes were written to %1.</source>
        <translation>
            <numerusform>%Ln Rezept wurde nach %1 geschrieben.</numerusform>
            <numerusform>%Ln Rezepte wurden nach %1 geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export to Quelbo Recipe File</source>
        <translation>In ein Quelbo-Kochbuch exportieren</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>In eine Textdatei exportieren</translation>
    </message>
    <message>
        <source>Export to Meal-Master file</source>
        <translation>In eine Meal-Master-Datei exportieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Quelbo-Kochbuch (*.qcb)|*.qcb|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*</source>
        <translation>Meal-Master-Datei (*.mmf)|*.mmf|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>ExportPreferences</name>
    <message>
        <source>Type mismatch: the stored preference &quot;%1&quot; is not a number.</source>
        <translation>Typen unverträglich: Die gespeicherte Einstellung „%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is the open cookbook. Recipes cannot be exported into the file they come from; choose another file.</source>
        <translation>%1 ist das geöffnete Kochbuch. Rezepte lassen sich nicht in die Datei exportieren, aus der sie stammen; wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3.</source>
        <translation>%1 darf höchstens %2 Zeichen lang sein; dieser Text hat %3.</translation>
    </message>
    <message>
        <source>A chapter name</source>
        <translation>Ein Kapitelname</translation>
    </message>
    <message>
        <source>Shorten it, or choose Cancel.</source>
        <translation>Kürzen Sie ihn oder wählen Sie Abbrechen.</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1: %2 of at most %3 characters</source>
        <translation>%1: %2 von höchstens %3 Zeichen</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &apos;%1&apos; is not valid UTF-8; rename the file with a name of valid characters and try again.</source>
        <translation>Der Dateiname &apos;%1&apos; ist kein gültiges UTF-8; benennen Sie die Datei mit gültigen Zeichen um und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (it is a named pipe, a device or a socket) and cannot be used as a file.</source>
        <translation>&apos;%1&apos; ist keine gewöhnliche Datei (sondern eine benannte Pipe, ein Gerät oder ein Socket) und kann nicht als Datei benutzt werden.</translation>
    </message>
</context>
<context>
    <name>FormatForm</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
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
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Number of columns per page:</source>
        <translation>Spalten pro Seite:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Zeilenabstand:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Margins (centimetres):</source>
        <translation>Ränder (Zentimeter):</translation>
    </message>
    <message>
        <source>Margins (inches):</source>
        <translation>Ränder (Zoll):</translation>
    </message>
    <message>
        <source>Margins are measured from the edge of the paper. These are the ones that count: margins chosen in Printer Setup are not used.</source>
        <translation>Die Ränder werden vom Papierrand aus gemessen. Es gelten diese Ränder: in der Druckereinrichtung gewählte Ränder werden nicht verwendet.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help pages were not found: %1</source>
        <translation>Die Hilfeseiten wurden nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Unreadable line %1 of %2</source>
        <translation>Unlesbare Zeile %1 in %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelbo Recipe File Help</source>
        <translation>Hilfe zu Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vor &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type a word to look up</source>
        <translation>Suchwort eingeben</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>The help has no topic %1</source>
        <translation>Die Hilfe hat kein Thema %1</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Die Hilfeseiten sind auf Englisch.</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Inhalt und Index</translation>
    </message>
</context>
<context>
    <name>ImportAddressForm</name>
    <message>
        <source>Import from Web Address</source>
        <translation>Von einer Webadresse importieren</translation>
    </message>
    <message>
        <source>Web address of a recipe page:</source>
        <translation>Webadresse einer Rezeptseite:</translation>
    </message>
    <message>
        <source>The page is fetched once and its schema.org recipe data imported into the open cookbook.</source>
        <translation>Die Seite wird einmal abgerufen, und ihre schema.org-Rezeptdaten werden in das geöffnete Kochbuch importiert.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Fetching %1</source>
        <translation>%1 wird abgerufen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Select Source File</source>
        <translation>Quelldatei wählen</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (.qcb)</source>
        <translation>Quelbo-Kochbuch (.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export File (.mxp)</source>
        <translation>Mastercook-Exportdatei (.mxp)</translation>
    </message>
    <message>
        <source>Mealmaster (.mmf)</source>
        <translation>Mealmaster (.mmf)</translation>
    </message>
    <message>
        <source>Cookworks or On the Menu (.otm)</source>
        <translation>Cookworks oder On the Menu (.otm)</translation>
    </message>
    <message>
        <source>Text encoding:</source>
        <translation>Zeichenkodierung:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Select the import file type from the list.</source>
        <translation>Wählen Sie den Typ der Importdatei aus der Liste.</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webseite (*.html *.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Several files are imported together only as web pages. Choose one file of this type, or the type Web page.</source>
        <translation>Mehrere Dateien auf einmal lassen sich nur als Webseiten importieren. Wählen Sie eine Datei dieses Typs oder den Typ Webseite.</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Lesbare Dateien</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Quelbo Recipe Files (*.qcb)</source>
        <translation>Quelbo-Kochbücher (*.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export Files (*.mxp)</source>
        <translation>Mastercook-Exportdateien (*.mxp)</translation>
    </message>
    <message>
        <source>MealMaster Files (*.mmf)</source>
        <translation>MealMaster-Dateien (*.mmf)</translation>
    </message>
    <message>
        <source>Cookworks Files (*.otm)</source>
        <translation>Cookworks-Dateien (*.otm)</translation>
    </message>
    <message>
        <source>On the Menu Files (*.otm)</source>
        <translation>On-the-Menu-Dateien (*.otm)</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the file to import with Select Source File.</source>
        <translation>Wählen Sie die zu importierende Datei mit „Quelldatei wählen“.</translation>
    </message>
</context>
<context>
    <name>ImportReaders</name>
    <message>
        <source>%1 is the open cookbook. Its recipes are already in it; importing it into itself would store every recipe twice. Choose another file.</source>
        <translation>%1 ist das geöffnete Kochbuch. Seine Rezepte sind schon darin; es in sich selbst zu importieren, würde jedes Rezept doppelt speichern. Wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>JetCopy</name>
    <message>
        <source>No temporary folder for the copy of %1 can be made.</source>
        <translation>Für die Kopie von %1 lässt sich kein temporärer Ordner anlegen.</translation>
    </message>
    <message>
        <source>The Access/Jet reader %1 cannot be started, so %2 cannot be read.</source>
        <translation>Das Leseprogramm für Access/Jet %1 lässt sich nicht starten, deshalb kann %2 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the reader took longer than %1 seconds and was stopped</source>
        <translation>das Leseprogramm brauchte länger als %1 Sekunden und wurde beendet</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>das Leseprogramm ist abgestürzt</translation>
    </message>
    <message>
        <source>the reader ended with exit code %1</source>
        <translation>das Leseprogramm endete mit dem Exit-Code %1</translation>
    </message>
    <message>
        <source>the reader wrote no copy</source>
        <translation>das Leseprogramm hat keine Kopie geschrieben</translation>
    </message>
    <message>
        <source>%1 is damaged or is not an Access/Jet file (%2).</source>
        <translation>%1 ist beschädigt oder keine Access/Jet-Datei (%2).</translation>
    </message>
</context>
<context>
    <name>MasterCookReader</name>
    <message>
        <source>This file is not in Mastercook Export File format.</source>
        <translation>Diese Datei ist nicht im Format einer Mastercook-Exportdatei.</translation>
    </message>
    <message>
        <source>The recipe header has no source line; the line is shorter than its label.</source>
        <translation>Der Rezeptkopf hat keine Quellenzeile; die Zeile ist kürzer als ihre Bezeichnung.</translation>
    </message>
    <message>
        <source>The file ends before the ingredient column header of the recipe that begins at line %1.</source>
        <translation>Die Datei endet vor der Spaltenüberschrift der Zutaten des Rezepts, das in Zeile %1 beginnt.</translation>
    </message>
    <message>
        <source>The categories of the recipe are shorter than their label.</source>
        <translation>Die Kategorien des Rezepts sind kürzer als ihre Bezeichnung.</translation>
    </message>
</context>
<context>
    <name>MealMasterExporter</name>
    <message numerus="yes">
        <source>%n character that %1 cannot hold was written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n Zeichen, das %1 nicht darstellen kann, wurde als „?“ geschrieben.</numerusform>
            <numerusform>%n Zeichen, die %1 nicht darstellen kann, wurden als „?“ geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that %1 cannot hold were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n Zeichen, das %1 nicht darstellen kann, wurde als „?“ geschrieben.</numerusform>
            <numerusform>%n Zeichen, die %1 nicht darstellen kann, wurden als „?“ geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MealMasterReader</name>
    <message>
        <source>This file is not in MealMaster Export File format.</source>
        <translation>Diese Datei ist nicht im Format einer MealMaster-Exportdatei.</translation>
    </message>
    <message>
        <source>The recipe header has no title line; the line is shorter than its label.</source>
        <translation>Der Rezeptkopf hat keine Titelzeile; die Zeile ist kürzer als ihre Bezeichnung.</translation>
    </message>
    <message>
        <source>The recipe header has no categories line; the line is shorter than its label.</source>
        <translation>Der Rezeptkopf hat keine Kategorienzeile; die Zeile ist kürzer als ihre Bezeichnung.</translation>
    </message>
    <message>
        <source>The recipe header has no servings line; the line is shorter than its label.</source>
        <translation>Der Rezeptkopf hat keine Portionenzeile; die Zeile ist kürzer als ihre Bezeichnung.</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Type mismatch: the stored option &quot;%1&quot; is not a number.</source>
        <translation>Typen unverträglich: Die gespeicherte Option „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Remove extra spaces from recipes when saving</source>
        <translation>Überzählige Leerzeichen beim Speichern aus Rezepten entfernen</translation>
    </message>
    <message>
        <source>Delete recipes after transfer to another Quelbo Recipe File</source>
        <translation>Rezepte nach dem Übertragen in ein anderes Quelbo-Kochbuch löschen</translation>
    </message>
    <message>
        <source>Confirm deletes after transfer</source>
        <translation>Löschen nach dem Übertragen bestätigen</translation>
    </message>
    <message>
        <source>Create backup files</source>
        <translation>Sicherungskopien anlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OtmReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 is not a Cookworks / On the Menu file: it has no table &apos;%2&apos;.</source>
        <translation>%1 ist keine Cookworks-/On-the-Menu-Datei: Sie hat keine Tabelle &apos;%2&apos;.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe came from a cookbook without a usable title; it is stored without a chapter.</source>
        <translation>
            <numerusform>%n Rezept stammt aus einem Kochbuch ohne brauchbaren Titel; es wurde ohne Kapitel gespeichert.</numerusform>
            <numerusform>%n Rezepte stammen aus Kochbüchern ohne brauchbaren Titel; sie wurden ohne Kapitel gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes came from cookbooks without a usable title; they are stored without a chapter.</source>
        <translation>
            <numerusform>%n Rezept stammt aus einem Kochbuch ohne brauchbaren Titel; es wurde ohne Kapitel gespeichert.</numerusform>
            <numerusform>%n Rezepte stammen aus Kochbüchern ohne brauchbaren Titel; sie wurden ohne Kapitel gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recipe has no ingredient rows in the source file; its directions are stored without them.</source>
        <translation>Das Rezept hat in der Quelldatei keine Zutatenzeilen; seine Zubereitung wird ohne sie gespeichert.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Path/File access error: &apos;%1&apos; cannot be written (%2).</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: &apos;%1&apos; lässt sich nicht schreiben (%2).</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>E/A-Fehler am Gerät: %1 (%2)</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. What was stored before stays stored; make room on the disk and try again.</source>
        <translation>Der Datenträger ist voll: %1 konnte nicht geschrieben werden. Was vorher gespeichert war, bleibt gespeichert; schaffen Sie Platz auf dem Datenträger und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>das Kochbuch</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>%1 already exists. Do you want to overwrite it? All that it holds now (%2) is replaced.</source>
        <translation>%1 gibt es schon. Möchten Sie die Datei überschreiben? Alles, was sie jetzt enthält (%2), wird ersetzt.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page %d</source>
        <translation>Seite %d</translation>
    </message>
</context>
<context>
    <name>PageRange</name>
    <message>
        <source>Overflow: %1 copies are more than can be printed.</source>
        <translation>Überlauf: %1 Exemplare sind mehr, als gedruckt werden können.</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>Path/File access error: the PDF file &quot;%1&quot; cannot be written.</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: Die PDF-Datei „%1“ lässt sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Copying and Exporting Preferences</source>
        <translation>Einstellungen für Kopieren und Exportieren</translation>
    </message>
    <message>
        <source>If &quot;Source&quot; field is empty, use this name as the source:</source>
        <translation>Ist das Feld „Quelle“ leer, diesen Namen als Quelle nehmen:</translation>
    </message>
    <message>
        <source>Include the following fields:</source>
        <translation>Diese Felder mitnehmen:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Rezept </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Zuletzt geändert am</translation>
    </message>
    <message>
        <source>Include chapter names </source>
        <translation>Kapitelnamen mitnehmen </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Separate recipes with this text:</source>
        <translation>Rezepte mit diesem Text trennen:</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Processing recipe %1 of %2</source>
        <translation>Rezept %1 von %2 wird bearbeitet</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Printing recipe %1 of %2</source>
        <translation>Rezept %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Schnelldruck</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Druckvorschau: Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>Invalid property value: the %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>Ungültiger Eigenschaftswert: Der Wert „%2“ für %1 ist keine Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>line spacing</source>
        <translation>den Zeilenabstand</translation>
    </message>
    <message>
        <source>number of columns</source>
        <translation>die Spaltenzahl</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>den linken Rand</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>den rechten Rand</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>den oberen Rand</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>den unteren Rand</translation>
    </message>
    <message>
        <source>Invalid operation: no document has been started.</source>
        <translation>Ungültige Operation: Es wurde kein Dokument begonnen.</translation>
    </message>
    <message>
        <source>Invalid operation: there is no printer to print to.</source>
        <translation>Ungültige Operation: Es gibt keinen Drucker zum Drucken.</translation>
    </message>
</context>
<context>
    <name>PrintFont</name>
    <message>
        <source>Invalid property value: the font %1 &quot;%2&quot; is not valid.</source>
        <translation>Ungültiger Eigenschaftswert: %1 der Schrift („%2“) ist ungültig.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>Unterstrichen</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Print all pages</source>
        <translation>Alle Seiten drucken</translation>
    </message>
    <message>
        <source>Print pages</source>
        <translation>Seiten drucken</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Anzahl Exemplare:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
</context>
<context>
    <name>PrintSetupForm</name>
    <message>
        <source>Print </source>
        <translation>Drucken </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Keep recipes together on page</source>
        <translation>Rezepte nicht über Seiten trennen</translation>
    </message>
    <message>
        <source>Print page numbers </source>
        <translation>Seitenzahlen drucken </translation>
    </message>
    <message>
        <source>Print chapter name on each page</source>
        <translation>Kapitelnamen auf jeder Seite drucken</translation>
    </message>
    <message>
        <source>Print to index card</source>
        <translation>Auf Karteikarte drucken</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Select fields for printing:</source>
        <translation>Zu druckende Felder:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Rezept </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Zuletzt geändert am</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Schrift für Titel</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Recipe Font</source>
        <translation>Schrift für Rezept</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Schnelldruck</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>E/A-Fehler am Gerät: Der Drucker „%1“ kann nicht drucken.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer refused a new page.</source>
        <translation>E/A-Fehler am Gerät: Der Drucker hat eine neue Seite abgelehnt.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer did not take the pages.</source>
        <translation>E/A-Fehler am Gerät: Der Drucker hat die Seiten nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>No printer is installed: save the pages as a PDF file</source>
        <translation>Es ist kein Drucker eingerichtet: Seiten als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>The pages were saved in the PDF file %1.</source>
        <translation>Die Seiten wurden in der PDF-Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>ProgressSink</name>
    <message>
        <source>Importing file. %1% complete.</source>
        <translation>Datei wird importiert. %1 % erledigt.</translation>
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
        <translation>Syntaxfehler im Abfrageausdruck &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QueryTranslator</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;: %2.</source>
        <translation>Syntaxfehler im Abfrageausdruck &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>a LIKE pattern is too long (at most %1 characters)</source>
        <translation>ein LIKE-Muster ist zu lang (höchstens %1 Zeichen)</translation>
    </message>
    <message>
        <source>Syntax error in date in query expression &apos;%1&apos;.</source>
        <translation>Syntaxfehler im Datum im Abfrageausdruck &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;.</source>
        <translation>Datentypen im Kriterienausdruck &apos;%1&apos; unverträglich.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Zu wenige Parameter. 1 erwartet. (Die Tabelle &apos;%1&apos; hat kein Feld &apos;%2&apos;.)</translation>
    </message>
    <message>
        <source>it is too long (at most %1 characters)</source>
        <translation>er ist zu lang (höchstens %1 Zeichen)</translation>
    </message>
    <message>
        <source>it nests too deeply (parentheses at most %1 levels deep)</source>
        <translation>er ist zu tief verschachtelt (Klammern höchstens %1 Ebenen tief)</translation>
    </message>
    <message>
        <source>it has too many terms (at most %1 comparisons, of which at most %2 with LIKE)</source>
        <translation>er hat zu viele Terme (höchstens %1 Vergleiche, davon höchstens %2 mit LIKE)</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>Enter a name for the recipe just entered</source>
        <translation>Geben Sie einen Namen für das eben eingegebene Rezept ein</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Rezept speichern</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation>Geben Sie einen Namen für das Kapitel ein.</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; is no longer in the cookbook: another program deleted or moved it after it was shown, so your changes could not be stored in it. Do you want to store it as a new recipe?</source>
        <translation>Das Rezept „%1“ ist nicht mehr im Kochbuch: Ein anderes Programm hat es gelöscht oder verschoben, nachdem es angezeigt wurde, deshalb ließen sich Ihre Änderungen nicht darin speichern. Möchten Sie es als neues Rezept speichern?</translation>
    </message>
    <message>
        <source>Delete the recipe &apos;%1&apos;? It goes to the trash.</source>
        <translation>Das Rezept &apos;%1&apos; löschen? Es kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>The recipe name</source>
        <translation>Der Rezeptname</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Shorten it to store the recipe.</source>
        <translation>Kürzen Sie ihn, um das Rezept zu speichern.</translation>
    </message>
    <message>
        <source>Shorten them to store the recipe.</source>
        <translation>Kürzen Sie sie, um das Rezept zu speichern.</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>Source: </source>
        <translation>Quelle: </translation>
    </message>
    <message>
        <source>Servings: </source>
        <translation>Portionen: </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notizen: </translation>
    </message>
    <message>
        <source>Last Modified: </source>
        <translation>Zuletzt geändert: </translation>
    </message>
    <message>
        <source>Chapter: </source>
        <translation>Kapitel: </translation>
    </message>
</context>
<context>
    <name>RecipeTrash</name>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>Der Papierkorb-Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt: %1</translation>
    </message>
    <message>
        <source>The recipes cannot be kept in the trash of deleted recipes:
%1

Delete them without keeping a copy?</source>
        <translation>Die Rezepte können nicht im Papierkorb aufbewahrt werden:
%1

Sie ohne Kopie löschen?</translation>
    </message>
    <message>
        <source>The trash file &apos;%1&apos; is a symbolic link. Deleted recipes are kept only in a file of the trash&apos;s own, so the link is not followed; remove it and try again.</source>
        <translation>Die Papierkorb-Datei &apos;%1&apos; ist ein symbolischer Link. Gelöschte Rezepte werden nur in einer eigenen Datei des Papierkorbs aufbewahrt, deshalb wird dem Link nicht gefolgt; entfernen Sie ihn und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The trash of &apos;%1&apos; (%2) is damaged: %3</source>
        <translation>Der Papierkorb von „%1“ (%2) ist beschädigt: %3</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Data type conversion error. (&apos;%1&apos; does not fit field &apos;%2&apos;.)</source>
        <translation>Fehler bei der Datentypumwandlung. (&apos;%1&apos; passt nicht in das Feld &apos;%2&apos;.)</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (The file &apos;%1&apos; is read-only.)</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt. (Die Datei &apos;%1&apos; ist schreibgeschützt.)</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated. (&apos;%1&apos; is numbered by the database.)</source>
        <translation>Das Feld kann nicht aktualisiert werden. (&apos;%1&apos; wird von der Datenbank nummeriert.)</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has used up its record numbers (the highest is %2); no more rows can be added to &apos;%3&apos;.</source>
        <translation>Die Tabelle &apos;%1&apos; hat ihre Datensatznummern aufgebraucht (die höchste ist %2); zu &apos;%3&apos; können keine Zeilen mehr hinzugefügt werden.</translation>
    </message>
    <message>
        <source> (Field &apos;%1.%2&apos; holds at most %3 characters.)</source>
        <translation> (Das Feld &apos;%1.%2&apos; fasst höchstens %3 Zeichen.)</translation>
    </message>
    <message>
        <source>Field &apos;%1.%2&apos; cannot be a zero-length string.</source>
        <translation>Das Feld &apos;%1.%2&apos; darf keine leere Zeichenfolge sein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation>&apos;%1&apos; ist kein Index dieser Tabelle.</translation>
    </message>
</context>
<context>
    <name>ReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>with</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>Special characters:</source>
        <translation>Sonderzeichen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>carriage return + linefeed (^r)</source>
        <translation>Wagenrücklauf + Zeilenvorschub (^r)</translation>
    </message>
    <message>
        <source>tab (^t)</source>
        <translation>Tabulator (^t)</translation>
    </message>
    <message>
        <source>carriage return only (^c)</source>
        <translation>nur Wagenrücklauf (^c)</translation>
    </message>
    <message>
        <source>linefeed only (^l)</source>
        <translation>nur Zeilenvorschub (^l)</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Viewing search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
</context>
<context>
    <name>SelectRecipeForm</name>
    <message>
        <source>Select recipes with these keywords in the recipe body</source>
        <translation>Rezepte mit diesen Stichwörtern im Rezepttext</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the title</source>
        <translation>Rezepte mit diesen Stichwörtern im Titel</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the source</source>
        <translation>Rezepte mit diesen Stichwörtern in der Quelle</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the notes</source>
        <translation>Rezepte mit diesen Stichwörtern in den Notizen</translation>
    </message>
    <message>
        <source>Select Recipes</source>
        <translation>Rezepte suchen</translation>
    </message>
    <message>
        <source>Select recipes from which chapters</source>
        <translation>Rezepte aus welchen Kapiteln</translation>
    </message>
    <message>
        <source>All chapters</source>
        <translation>Alle Kapitel</translation>
    </message>
    <message>
        <source>Selected chapters</source>
        <translation>Ausgewählte Kapitel</translation>
    </message>
    <message>
        <source>Select recipes which were last modified</source>
        <translation>Rezepte, die zuletzt geändert wurden</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Beliebiges Datum</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Sort by recipe name</source>
        <translation>Nach Rezeptname sortieren</translation>
    </message>
    <message>
        <source>Sort by entry order</source>
        <translation>Nach Eingabereihenfolge sortieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>any</source>
        <translation>eines davon</translation>
    </message>
    <message>
        <source>Please enter two valid dates for recipe date selection.</source>
        <translation>Bitte geben Sie für die Auswahl nach Datum zwei gültige Daten ein.</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Letztes Datum</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be written to %1</source>
        <translation>Die Einstellungen ließen sich nicht nach %1 schreiben</translation>
    </message>
</context>
<context>
    <name>SourceLineReader</name>
    <message>
        <source>The character set %1 is not available.</source>
        <translation>Der Zeichensatz %1 ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>The cookbook %1 needs recovery from its journal &apos;%2&apos;, left by a program that ended while writing to it, but its folder &apos;%3&apos; is read-only. Make the folder writable (or copy the cookbook with its journal into one that is) and open it again.</source>
        <translation>Das Kochbuch %1 muss aus seinem Journal &apos;%2&apos; wiederhergestellt werden, das ein Programm hinterlassen hat, das beim Schreiben beendet wurde, aber sein Ordner &apos;%3&apos; ist schreibgeschützt. Machen Sie den Ordner beschreibbar (oder kopieren Sie das Kochbuch mit seinem Journal in einen beschreibbaren Ordner) und öffnen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The cookbook %1 is in use by another program. Try again when it has finished.</source>
        <translation>Das Kochbuch %1 wird von einem anderen Programm benutzt. Versuchen Sie es noch einmal, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>System resource exceeded: out of memory.</source>
        <translation>Systemressourcen erschöpft: kein Speicher mehr frei.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>das Kochbuch</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>A recipe in %1 holds a text larger than %2 MB, the most this program reads or stores in one recipe.</source>
        <translation>Ein Rezept in %1 enthält einen Text von mehr als %2 MB; mehr liest oder speichert dieses Programm in einem Rezept nicht.</translation>
    </message>
    <message>
        <source>The cookbook %1 cannot be changed: beside it, where its journal is written, &apos;%2&apos; is a symbolic link, which the program does not write through. Remove or rename the link and try again.</source>
        <translation>Das Kochbuch %1 lässt sich nicht ändern: Daneben, wo sein Journal geschrieben wird, ist &apos;%2&apos; ein symbolischer Link, über den das Programm nicht schreibt. Entfernen Sie den Link oder benennen Sie ihn um und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The cookbook %1 is damaged: a part of it cannot be read. Use a backup copy of the file.</source>
        <translation>Das Kochbuch %1 ist beschädigt: Ein Teil davon kann nicht gelesen werden. Verwenden Sie eine Sicherungskopie der Datei.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>%1: cannot write standard output: %2</source>
        <translation>%1: Standardausgabe lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>Keeps a home cookbook.</source>
        <translation>Führt ein Kochbuch für zu Hause.</translation>
    </message>
    <message>
        <source>A cookbook (.qcb) to open at start, as File &gt; Open opens it (also a Meal-Master or MasterCook file, for the import).</source>
        <translation>Ein Kochbuch (.qcb), das beim Start geöffnet wird wie mit Datei &gt; Öffnen (auch eine Meal-Master- oder MasterCook-Datei, für den Import).</translation>
    </message>
    <message>
        <source>standard input (-) cannot be opened; write ./- for a file named -</source>
        <translation>die Standardeingabe (-) lässt sich nicht öffnen; für eine Datei namens - schreiben Sie ./-</translation>
    </message>
    <message>
        <source>Try &apos;quelbo --help&apos; for more information.</source>
        <translation>Mehr dazu mit „quelbo --help“.</translation>
    </message>
    <message>
        <source>one file at a time, not %1</source>
        <translation>eine Datei auf einmal, nicht %1</translation>
    </message>
</context>
<context>
    <name>StoreImportSink</name>
    <message>
        <source>No cookbook is open to import into.</source>
        <translation>Es ist kein Kochbuch geöffnet, in das importiert werden könnte.</translation>
    </message>
    <message>
        <source>The import has stopped: nothing more is stored.</source>
        <translation>Der Import wurde abgebrochen: Es wird nichts mehr gespeichert.</translation>
    </message>
    <message>
        <source>The recipe has no title (its title is Null) and cannot be stored.</source>
        <translation>Das Rezept hat keinen Titel (sein Titel ist Null) und kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 The import has stopped; %3 of its recipes are stored in %2, the rest were not stored.</source>
        <translation>%1 Der Import wurde abgebrochen; %3 seiner Rezepte sind in %2 gespeichert, der Rest nicht.</translation>
    </message>
</context>
<context>
    <name>TableInfo</name>
    <message>
        <source>Item not found in this collection. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Element in dieser Auflistung nicht gefunden. (Die Tabelle &apos;%1&apos; hat kein Feld &apos;%2&apos;.)</translation>
    </message>
</context>
<context>
    <name>TextRecipeReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>The recipe body that begins at line %1 is larger than %2 and was not stored; its end line may be missing.</source>
        <translation>Der Rezepttext ab Zeile %1 ist größer als %2 und wurde nicht gespeichert; vielleicht fehlt seine Schlusszeile.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file ends in the middle of a recipe; its last lines are missing.</source>
        <translation>Die Datei endet mitten in einem Rezept; seine letzten Zeilen fehlen.</translation>
    </message>
</context>
<context>
    <name>TextRewrite</name>
    <message>
        <source>Please select the text area which the carriage returns will be removed from.</source>
        <translation>Bitte markieren Sie den Text, aus dem die Zeilenumbrüche entfernt werden sollen.</translation>
    </message>
    <message>
        <source>Remove carriage returns from the highlighted area?</source>
        <translation>Zeilenumbrüche aus dem markierten Text entfernen?</translation>
    </message>
</context>
<context>
    <name>TwoSidedCards</name>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the front side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Wenn der Drucker bereit ist, Seite %1 von %2 zu drucken, legen Sie die %3-Karteikarte Nummer %4 in den Drucker ein und wählen Sie OK. Legen Sie die Karte so ein, dass die Vorderseite bedruckt wird. Die schmale Seite der Karte muss zuerst in den Drucker.</translation>
    </message>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the back side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Wenn der Drucker bereit ist, Seite %1 von %2 zu drucken, legen Sie die %3-Karteikarte Nummer %4 in den Drucker ein und wählen Sie OK. Legen Sie die Karte so ein, dass die Rückseite bedruckt wird. Die schmale Seite der Karte muss zuerst in den Drucker.</translation>
    </message>
    <message>
        <source>Side %1 print cancelled by operator.</source>
        <translation>Druck von Seite %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the front of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>Seite %1 von %2 ist die Vorderseite der %3-Karteikarte Nummer %4. Wählen Sie OK, um sie auf die nächste Seite der PDF-Datei zu setzen, oder Abbrechen, um sie auszulassen.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the back of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>Seite %1 von %2 ist die Rückseite der %3-Karteikarte Nummer %4. Wählen Sie OK, um sie auf die nächste Seite der PDF-Datei zu setzen, oder Abbrechen, um sie auszulassen.</translation>
    </message>
    <message>
        <source>Side %1 was left out of the PDF file.</source>
        <translation>Seite %1 wurde in der PDF-Datei ausgelassen.</translation>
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
        <translation>Kapitel:</translation>
    </message>
    <message>
        <source>Return to Cookbook View</source>
        <translation>Zurück zum Kochbuch</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Rezepte:</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Rezept speichern</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Recipe &amp;File</source>
        <translation>&amp;Ganzes Kochbuch</translation>
    </message>
    <message>
        <source>&amp;Chapter</source>
        <translation>&amp;Kapitel</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Rezept</translation>
    </message>
    <message>
        <source>&amp;Search Results</source>
        <translation>&amp;Suchergebnisse</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>In die Zwischen&amp;ablage kopieren</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>&amp;Voreinstellungen</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker ein&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>Fehler &amp;protokollieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>Erse&amp;tzen</translation>
    </message>
    <message>
        <source>&amp;Remove Carriage Returns</source>
        <translation>&amp;Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Kapitel</translation>
    </message>
    <message>
        <source>&amp;Change Name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>&amp;Rezepte</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Change Chapter</source>
        <translation>&amp;Kapitel wechseln</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Enter Search Criteria</source>
        <translation>&amp;Suchkriterien eingeben</translation>
    </message>
    <message>
        <source>&amp;View Search Results</source>
        <translation>Suchergebnisse &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>&amp;About Quelbo Recipe File</source>
        <translation>Ü&amp;ber Quelbo Recipe File</translation>
    </message>
    <message>
        <source>The changes to the recipe &apos;%1&apos; could not be stored. Exit anyway and lose them?</source>
        <translation>Die Änderungen am Rezept &apos;%1&apos; ließen sich nicht speichern. Trotzdem beenden und die Änderungen verlieren?</translation>
    </message>
    <message>
        <source>New Cookbook…</source>
        <translation>Neues Kochbuch…</translation>
    </message>
    <message>
        <source>Open Cookbook…</source>
        <translation>Kochbuch öffnen…</translation>
    </message>
    <message>
        <source>Import Recipes…</source>
        <translation>Rezepte importieren…</translation>
    </message>
    <message>
        <source>%1 — Quelbo Recipe File</source>
        <translation>%1 — Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Import from &amp;Web Address…</source>
        <translation>Von &amp;Webadresse importieren…</translation>
    </message>
    <message>
        <source>Open Recen&amp;t</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Deleted Recipes…</source>
        <translation>&amp;Gelöschte Rezepte…</translation>
    </message>
    <message>
        <source>Program &amp;Options</source>
        <translation>&amp;Programmoptionen</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>The page %1 could not be fetched: %2.</source>
        <translation>Die Seite %1 ließ sich nicht abrufen: %2.</translation>
    </message>
    <message>
        <source>%1 is not a web address; an address begins with http:// or https://.</source>
        <translation>%1 ist keine Webadresse; eine Adresse beginnt mit http:// oder https://.</translation>
    </message>
    <message>
        <source>The page %1 could not be fetched: no temporary file could be made (%2).</source>
        <translation>Die Seite %1 ließ sich nicht abrufen: Es konnte keine temporäre Datei angelegt werden (%2).</translation>
    </message>
    <message>
        <source>it did not arrive within %1 seconds</source>
        <translation>sie kam nicht innerhalb von %1 Sekunden an</translation>
    </message>
    <message>
        <source>it is not a web page but %1</source>
        <translation>sie ist keine Webseite, sondern %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it could not be written to a temporary file (%1)</source>
        <translation>sie ließ sich nicht in eine temporäre Datei schreiben (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>it was sent on more than %1 times (a redirect loop)</source>
        <translation>sie wurde mehr als %1-mal weitergeleitet (eine Umleitungsschleife)</translation>
    </message>
    <message>
        <source>it was sent on from a secure to an insecure address</source>
        <translation>sie wurde von einer sicheren an eine unsichere Adresse weitergeleitet</translation>
    </message>
    <message>
        <source>the secure connection was refused (%1)</source>
        <translation>die sichere Verbindung wurde abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server gave no answer (%1)</source>
        <translation>der Server gab keine Antwort (%1)</translation>
    </message>
</context>
<context>
    <name>WebPageReader</name>
    <message>
        <source>%1 holds no recipe in a form this program reads (schema.org Recipe data).</source>
        <translation>%1 enthält kein Rezept in einer Form, die dieses Programm liest (schema.org-Recipe-Daten).</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes from %1.</source>
        <translation>
            <numerusform>%n Rezept aus %1.</numerusform>
            <numerusform>%n Rezepte aus %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages without a recipe: %1.</source>
        <translation>
            <numerusform>%n Seite ohne Rezept: %1.</numerusform>
            <numerusform>%n Seiten ohne Rezept: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n Rezept hatte ein Feld, das zu lang für das Kochbuch war; es wurde gekürzt.</numerusform>
            <numerusform>%n Rezepte hatten ein Feld, das zu lang für das Kochbuch war; es wurde gekürzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe from %1.</source>
        <translation>
            <numerusform>%n Rezept aus %1.</numerusform>
            <numerusform>%n Rezepte aus %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page without a recipe: %1.</source>
        <translation>
            <numerusform>%n Seite ohne Rezept: %1.</numerusform>
            <numerusform>%n Seiten ohne Rezept: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n Rezept hatte ein Feld, das zu lang für das Kochbuch war; es wurde gekürzt.</numerusform>
            <numerusform>%n Rezepte hatten ein Feld, das zu lang für das Kochbuch war; es wurde gekürzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRecipeRecord</name>
    <message>
        <source>Prep %1</source>
        <translation>Vorbereitung %1</translation>
    </message>
    <message>
        <source>cook %1</source>
        <translation>Garzeit %1</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>insgesamt %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 Tg.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Cuisine: %1</source>
        <translation>Küche: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Stichwörter: %1</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. %2</source>
        <translation>Nicht erkanntes Datenbankformat &apos;%1&apos;. %2</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Zugriff verweigert: %1 (%2)</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Pfad nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Permission denied: the folder &apos;%1&apos; cannot be written, so &apos;%2&apos; cannot be made there.</source>
        <translation>Zugriff verweigert: Der Ordner &apos;%1&apos; lässt sich nicht beschreiben, deshalb kann &apos;%2&apos; dort nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file &apos;%1&apos;. You need permission to view its data.</source>
        <translation>Die Datenbank konnte die Datei &apos;%1&apos; nicht öffnen. Sie brauchen die Berechtigung, ihre Daten anzusehen.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a database file.</source>
        <translation>Die Datei ist keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be written, so the cookbook &apos;%2&apos; in it is read-only.</source>
        <translation>Der Ordner &apos;%1&apos; lässt sich nicht beschreiben, deshalb ist das Kochbuch &apos;%2&apos; darin schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file is damaged or not a database.</source>
        <translation>Die Datei ist beschädigt oder keine Datenbank.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
</context>
</TS>
