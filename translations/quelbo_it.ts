<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quelbo Recipe File</source>
        <translation>Informazioni su Quelbo Recipe File</translation>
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
        <translation>Versione %1 per %2 a %3 bit</translation>
    </message>
    <message>
        <source>Copyright © 2026‧ the Quelbo Recipe File developers.
Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law.
The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Copyright © 2026‧ gli sviluppatori di Quelbo Recipe File.
Software libero sotto la GNU General Public License, versione 3 o successiva: potete condividerlo e modificarlo alle sue condizioni. Viene fornito SENZA ALCUNA GARANZIA, nei limiti consentiti dalla legge.
La licenza si trova su https://www.gnu.org/licenses/gpl-3.0.html e, su Debian, in /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>Report problems to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (see Help &gt; Technical Support for what to send). Home page: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Segnalate i problemi a &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (in Aiuto &gt; Assistenza tecnica trovate cosa inviare). Sito web: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>BackupCopy</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Errore di accesso al percorso o al file: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Errore di I/O del dispositivo: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 richiede %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>%1; try &apos;%2 --help&apos;</source>
        <translation>%1; vedere «%2 --help»</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>%1 sconosciuto: «%2»</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Errore di accesso al percorso o al file: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Errore di I/O del dispositivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Errore di I/O del dispositivo: %1</translation>
    </message>
    <message>
        <source>%1 already exists; give --overwrite to replace it</source>
        <translation>%1 esiste già; aggiungere --overwrite per sostituirlo</translation>
    </message>
    <message>
        <source>give the type of %1 with --type</source>
        <translation>indicare il tipo di %1 con --type</translation>
    </message>
    <message>
        <source>%1 and %2 added.</source>
        <translation>%1 e %2 aggiunti.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter</source>
        <translation>
            <numerusform>%n capitolo</numerusform>
            <numerusform>%n capitoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n capitolo</numerusform>
            <numerusform>%n capitoli</numerusform>
        </translation>
    </message>
    <message>
        <source>give one of --text, --clipboard-text, --cookbook or --mealmaster</source>
        <translation>indicare una delle opzioni --text, --clipboard-text, --cookbook o --mealmaster</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>indicare una sola delle opzioni %1</translation>
    </message>
    <message>
        <source>--delete-after goes with --cookbook only</source>
        <translation>--delete-after va solo con --cookbook</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 richiede un nome di file</translation>
    </message>
    <message>
        <source>--encoding goes with --mealmaster only</source>
        <translation>--encoding va solo con --mealmaster</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe written</source>
        <translation>
            <numerusform>%n ricetta scritta</numerusform>
            <numerusform>%n ricette scritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes written</source>
        <translation>
            <numerusform>%n ricetta scritta</numerusform>
            <numerusform>%n ricette scritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n carattere scritto come «?»</numerusform>
            <numerusform>%n caratteri scritti come «?»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n carattere scritto come «?»</numerusform>
            <numerusform>%n caratteri scritti come «?»</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the ID of a recipe in the trash (see trash BOOK)</source>
        <translation>«%1» non è l&apos;ID di una ricetta nel cestino (vedere trash BOOK)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe restored.</source>
        <translation>
            <numerusform>%n ricetta ripristinata.</numerusform>
            <numerusform>%n ricette ripristinate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes restored.</source>
        <translation>
            <numerusform>%n ricetta ripristinata.</numerusform>
            <numerusform>%n ricette ripristinate.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the IDs are not in the trash of %2</source>
        <translation>%1 degli ID non sono nel cestino di %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>several sources are read for the type html only</source>
        <translation>più origini si leggono solo per il tipo html</translation>
    </message>
    <message>
        <source>standard input (-) is read for the text types mxp, mmf and html only</source>
        <translation>lo standard input (-) si legge solo per i tipi di testo mxp, mmf e html</translation>
    </message>
</context>
<context>
    <name>BatchPrint</name>
    <message>
        <source>give the PDF file with --pdf</source>
        <translation>indicare il file PDF con --pdf</translation>
    </message>
    <message>
        <source>--cards goes with --scope recipe:ID only</source>
        <translation>--cards va solo con --scope recipe:ID</translation>
    </message>
</context>
<context>
    <name>BatchPrintLauncher</name>
    <message>
        <source>The print helper %1 cannot be started: %2</source>
        <translation>Impossibile avviare il programma di stampa %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchSteps</name>
    <message>
        <source>give the selection with --scope</source>
        <translation>indicare la selezione con --scope</translation>
    </message>
    <message>
        <source>the ID %1 in --scope %2 is out of range (IDs go up to %3)</source>
        <translation>l&apos;ID %1 in --scope %2 è fuori intervallo (gli ID arrivano a %3)</translation>
    </message>
    <message>
        <source>the selection holds no recipes; nothing was written</source>
        <translation>la selezione non contiene ricette; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>a cookbook cannot be standard input or output (-); write ./- for a file named -</source>
        <translation>un ricettario non può essere lo standard input o output (-); scrivere ./- per un file di nome -</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Errore di accesso al percorso o al file: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchTool</name>
    <message>
        <source>What is taken: file (the whole cookbook), chapter:ID, recipe:ID or query:&quot;QUERY TEXT&quot; (see quelbo-batch query --help).</source>
        <translation>Cosa si prende: file (tutto il ricettario), chapter:ID, recipe:ID o query:&quot;TESTO DELLA QUERY&quot; (vedere quelbo-batch query --help).</translation>
    </message>
    <message>
        <source>Creates an empty cookbook.</source>
        <translation>Crea un ricettario vuoto.</translation>
    </message>
    <message>
        <source>Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) unless --overwrite is given.</source>
        <translation>Crea il ricettario vuoto BOOK. Un BOOK esistente viene mantenuto (codice di uscita 1), salvo con --overwrite.</translation>
    </message>
    <message>
        <source>Replaces an existing BOOK by an empty cookbook.</source>
        <translation>Sostituisce un BOOK esistente con un ricettario vuoto.</translation>
    </message>
    <message>
        <source>Prints a cookbook&apos;s chapters and recipes as JSON.</source>
        <translation>Stampa i capitoli e le ricette di un ricettario in JSON.</translation>
    </message>
    <message>
        <source>Prints the chapters and recipes of BOOK as one JSON object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}, rows in key order, fields in table order, Null as null, texts exactly as stored.</source>
        <translation>Stampa i capitoli e le ricette di BOOK come un unico oggetto JSON {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}: righe in ordine di chiave, campi nell&apos;ordine della tabella, Null come null, testi esattamente come sono salvati.</translation>
    </message>
    <message>
        <source>Imports the recipes of a file into a cookbook.</source>
        <translation>Importa le ricette di un file in un ricettario.</translation>
    </message>
    <message>
        <source>The character set of a text file: auto (found in the file, the default), utf-8, windows-1252 or ibm437.</source>
        <translation>Il set di caratteri di un file di testo: auto (rilevato nel file, il predefinito), utf-8, windows-1252 o ibm437.</translation>
    </message>
    <message>
        <source>Reduces runs of spaces, as the import&apos;s option does.</source>
        <translation>Riduce gli spazi ripetuti, come l&apos;opzione dell&apos;importazione.</translation>
    </message>
    <message>
        <source>After a failure the import goes on (continue, the default) or ends (stop).</source>
        <translation>Dopo un errore l&apos;importazione prosegue (continue, il predefinito) o termina (stop).</translation>
    </message>
    <message>
        <source>Prints the rows of a query text as JSON lines.</source>
        <translation>Stampa le righe di un testo di query come righe JSON.</translation>
    </message>
    <message>
        <source>Runs the query text QUERY on BOOK and prints each row as a JSON object, one per line, in the query&apos;s order.

QUERY is the program&apos;s query dialect, the one its search writes, not SQL at large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]]. A condition compares fields and values with =, &lt;&gt;, &lt;, &gt;, &lt;= and &gt;=, LIKE &apos;pattern&apos; and BETWEEN low AND high (both bounds included, in either order), joined by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, LIKE and ORDER BY ignore case and accents.

LIKE takes the wildcards of Access: * for any run of characters and ? for any one character. # is not the any-digit wildcard here, and every other character stands for itself: % and _ are no wildcards, so LIKE &apos;%dip%&apos; looks for names with percent signs in them and, finding none, prints nothing with exit status 0. Write LIKE &apos;*dip*&apos;.

A date goes between # signs. #2026-12-31# reads the same in every locale; #12/31/2026# and the other short forms are read in the order of the locale&apos;s short date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month first.

Everything else (other statements, a list of fields, functions, joins, DESC, more than two ORDER BY fields) is refused with 3075, a field the table lacks with 3061, a table the cookbook lacks with 3078; a text of more than 10,000 comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a text of more than a million characters is refused at once. For general SQL, open the cookbook with sqlite3: sqlite3 BOOK.qcb.</source>
        <translation>Esegue il testo di query QUERY su BOOK e stampa ogni riga come oggetto JSON, uno per riga, nell&apos;ordine della query.

QUERY è il dialetto di query del programma, quello che scrive la sua ricerca, non l&apos;SQL in generale: SELECT * FROM tabella [WHERE condizione] [ORDER BY campo [ASC] [, campo [ASC]]]. Una condizione confronta campi e valori con =, &lt;&gt;, &lt;, &gt;, &lt;= e &gt;=, LIKE &apos;modello&apos; e BETWEEN minimo AND massimo (estremi compresi, in qualsiasi ordine), uniti da AND, OR, NOT e parentesi. I testi vanno tra apici singoli o doppi; confronti, LIKE e ORDER BY ignorano maiuscole e accenti.

LIKE usa i caratteri jolly di Access: * per una sequenza qualsiasi di caratteri e ? per un solo carattere. # qui non è il jolly delle cifre, e ogni altro carattere vale per sé: % e _ non sono jolly, quindi LIKE &apos;%dip%&apos; cerca nomi che contengono segni di percentuale e, non trovandone, non stampa nulla, con codice di uscita 0. Scrivere LIKE &apos;*dip*&apos;.

Una data va tra segni #. #2026-12-31# si legge allo stesso modo con ogni impostazione locale; #12/31/2026# e le altre forme brevi si leggono nell&apos;ordine della data breve locale (LC_TIME, LANG), quindi #12/31/2026# solo dove il mese viene prima.

Tutto il resto (altre istruzioni, un elenco di campi, funzioni, join, DESC, più di due campi ORDER BY) è rifiutato con 3075, un campo che la tabella non ha con 3061, una tabella che il ricettario non ha con 3078; un testo di più di 10.000 confronti (1.000 con LIKE), un modello LIKE di più di 1.000 caratteri o un testo di più di un milione di caratteri è rifiutato subito. Per l&apos;SQL generale, aprire il ricettario con sqlite3: sqlite3 BOOK.qcb.</translation>
    </message>
    <message>
        <source>Exports recipes as text, into another cookbook or to a Meal-Master file.</source>
        <translation>Esporta ricette come testo, in un altro ricettario o in un file Meal-Master.</translation>
    </message>
    <message>
        <source>Exports a selection of BOOK: the whole cookbook, one chapter, one recipe or the rows of a query text. The text follows the copying and exporting preferences of the settings store. An empty selection writes nothing and ends with exit status 1 (&quot;the selection holds no recipes&quot;), so that an older file is not taken for new output.</source>
        <translation>Esporta una selezione di BOOK: tutto il ricettario, un capitolo, una ricetta o le righe di un testo di query. Il testo segue le preferenze di copia ed esportazione salvate nelle impostazioni. Una selezione vuota non scrive nulla e termina con codice di uscita 1 («la selezione non contiene ricette»), perché un file più vecchio non venga preso per un nuovo risultato.</translation>
    </message>
    <message>
        <source>Writes the text file of File &gt; Export; - writes it to stdout.</source>
        <translation>Scrive il file di testo di File &gt; Esporta; - lo scrive su stdout.</translation>
    </message>
    <message>
        <source>Writes the text a clipboard copy would hold, all parts joined; - writes it to stdout.</source>
        <translation>Scrive il testo che conterrebbe una copia negli appunti, con tutte le parti unite; - lo scrive su stdout.</translation>
    </message>
    <message>
        <source>The character set of --mealmaster: windows-1252 (the default), ibm437 or utf-8; a character it cannot hold is written as &quot;?&quot;.</source>
        <translation>Il set di caratteri di --mealmaster: windows-1252 (il predefinito), ibm437 o utf-8; un carattere che non contiene viene scritto come &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Then deletes the exported recipes from BOOK, if --confirm yes answers the question.</source>
        <translation>Poi elimina da BOOK le ricette esportate, se --confirm yes risponde alla domanda.</translation>
    </message>
    <message>
        <source>yes or no (the default): the answer to the question of --delete-after.</source>
        <translation>yes o no (il predefinito): la risposta alla domanda di --delete-after.</translation>
    </message>
    <message>
        <source>Deleted recipes are kept in BOOK&apos;s trash first; when the trash cannot be written, nothing is deleted unless this option says to delete without a copy.</source>
        <translation>Le ricette eliminate vanno prima nel cestino di BOOK; se il cestino non si può scrivere, non viene eliminato nulla, a meno che questa opzione non dica di eliminare senza copia.</translation>
    </message>
    <message>
        <source>Prints recipes into a PDF file.</source>
        <translation>Stampa ricette in un file PDF.</translation>
    </message>
    <message>
        <source>Lays a selection of BOOK out as Quick Print does, with the print settings of the settings store (check boxes, fonts, format and margins), writes the pages to OUT.pdf and prints the number of pages.</source>
        <translation>Impagina una selezione di BOOK come Stampa rapida, con le impostazioni di stampa salvate (caselle, caratteri, formato e margini), scrive le pagine in OUT.pdf e stampa il numero di pagine.</translation>
    </message>
    <message>
        <source>Prints index cards of that size (3x5, 4x6 or 5x8), both faces one page after the other; with --scope recipe:ID only.</source>
        <translation>Stampa schede di quel formato (3x5, 4x6 o 5x8), fronte e retro una pagina dopo l&apos;altra; solo con --scope recipe:ID.</translation>
    </message>
    <message>
        <source>The paper by its name (A4, Letter, Legal, ...); without it, the platform&apos;s default paper (Letter where the locale measures in inches, else A4).</source>
        <translation>La carta per nome (A4, Letter, Legal, ...); senza, la carta predefinita del sistema (Letter dove si misura in pollici, altrimenti A4).</translation>
    </message>
    <message>
        <source>Prints the recipes kept in a cookbook&apos;s trash as JSON lines.</source>
        <translation>Stampa come righe JSON le ricette nel cestino di un ricettario.</translation>
    </message>
    <message>
        <source>Prints the recipes kept in the trash of BOOK (deleted in the last 90 days), newest first, one JSON object per line: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, the time in UTC.</source>
        <translation>Stampa le ricette nel cestino di BOOK (eliminate negli ultimi 90 giorni), dalla più recente, un oggetto JSON per riga: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, l&apos;ora in UTC.</translation>
    </message>
    <message>
        <source>Puts recipes of a cookbook&apos;s trash back.</source>
        <translation>Rimette al loro posto ricette del cestino di un ricettario.</translation>
    </message>
    <message>
        <source>Puts the recipes of BOOK&apos;s trash with these IDs (see trash) back into BOOK, each under the chapter of its chapter&apos;s name (added when missing), and takes them out of the trash. Prints the number restored; an ID not in the trash makes the exit code 1.</source>
        <translation>Rimette in BOOK le ricette del suo cestino con questi ID (vedere trash), ognuna nel capitolo con il nome del suo capitolo (creato se manca), e le toglie dal cestino. Stampa il numero di ricette ripristinate; un ID che non è nel cestino dà il codice di uscita 1.</translation>
    </message>
    <message>
        <source>usage: %1 COMMAND ARGUMENT... [OPTION...]
       %1 COMMAND --help
       %1 --help | --version

</source>
        <translation>uso: %1 COMANDO ARGOMENTO... [OPZIONE...]
     %1 COMANDO --help
     %1 --help | --version

</translation>
    </message>
    <message>
        <source>Runs the procedures of Quelbo Recipe File without windows. Questions get the safe answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure is one line, &quot;quelbo-batch: DESCRIPTION (NUMBER)&quot;, and the error log, when logging is on, keeps the full report. An option&apos;s value follows it as &quot;--option VALUE&quot; or &quot;--option=VALUE&quot;.</source>
        <translation>Esegue le procedure di Quelbo Recipe File senza finestre. Le domande ricevono la risposta prudente (No, Annulla), a meno che un&apos;opzione non dica altrimenti. I messaggi vanno su stderr; un errore è una riga, &quot;quelbo-batch: DESCRIZIONE (NUMERO)&quot;, e il registro degli errori, se attivo, conserva il rapporto completo. Il valore di un&apos;opzione la segue: &quot;--opzione VALORE&quot; o &quot;--opzione=VALORE&quot;.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a failure was reported, 2 wrong usage. Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.</source>
        <translation>Codice di uscita: 0 riuscita, 1 è stato segnalato un errore, 2 uso errato. Eseguire «%1 COMANDO --help» per le opzioni di un comando.</translation>
    </message>
    <message>
        <source>usage: %1 %2 </source>
        <translation>uso: %1 %2 </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>Appends the recipes to another cookbook, created when missing (a file, not -).</source>
        <translation>Aggiunge le ricette a un altro ricettario, creato se manca (un file, non -).</translation>
    </message>
    <message>
        <source>Writes a Meal-Master file that other recipe programs import, and prints the number of recipes written and of characters written as &quot;?&quot;; - writes the file to stdout and the numbers to stderr.</source>
        <translation>Scrive un file Meal-Master che altri programmi di ricette importano, e stampa il numero di ricette scritte e di caratteri scritti come &quot;?&quot;; - scrive il file su stdout e i numeri su stderr.</translation>
    </message>
    <message>
        <source>The PDF file to write; - writes it to stdout and the number of pages to stderr.</source>
        <translation>Il file PDF da scrivere; - lo scrive su stdout e il numero di pagine su stderr.</translation>
    </message>
    <message>
        <source>Imports the recipes of SOURCE into the cookbook BOOK, as File &gt; Import does, and prints the number of recipes and chapters added. The database types (qcb, otm) read SQLite and Access/Jet files alike, the latter through the quelbo-jetcopy helper. SOURCE - reads a text type (--type mxp, mmf or html) from stdin. Web pages (html) take several SOURCEs, each a saved page or an http:// or https:// address, which is fetched (at most 20 MB within 30 s); a page without schema.org Recipe data ends with exit status 1.</source>
        <translation>Importa le ricette di SOURCE nel ricettario BOOK, come File &gt; Importa, e stampa il numero di ricette e capitoli aggiunti. I tipi database (qcb, otm) leggono sia file SQLite sia Access/Jet, questi ultimi tramite il programma ausiliario quelbo-jetcopy. SOURCE - legge un tipo di testo (--type mxp, mmf o html) da stdin. Le pagine web (html) accettano più SOURCE, ognuna una pagina salvata o un indirizzo http:// o https://, che viene scaricato (al massimo 20 MB in 30 s); una pagina senza dati Recipe di schema.org termina con codice di uscita 1.</translation>
    </message>
    <message>
        <source>One of %1; without it, the ending of SOURCE (.htm and .html, or a web address, for html).</source>
        <translation>Uno tra %1; senza, l&apos;estensione di SOURCE (.htm e .html, o un indirizzo web, per html).</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8; file names must be valid UTF-8 (rename the file)</source>
        <translation>l&apos;argomento %1 non è UTF-8 valido; i nomi dei file devono esserlo (rinominare il file)</translation>
    </message>
</context>
<context>
    <name>BatchedTransaction</name>
    <message>
        <source>The database engine undid the rows stored in &apos;%1&apos; since the last commit after a failure.</source>
        <translation>Dopo un errore, il motore del database ha annullato le righe salvate in «%1» dall&apos;ultimo commit.</translation>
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
        <translation>Scrivete un nome per il capitolo.</translation>
    </message>
    <message>
        <source>New Chapter</source>
        <translation>Nuovo capitolo</translation>
    </message>
    <message>
        <source>Edit Chapter</source>
        <translation>Rinomina capitolo</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos;? It holds no recipes.</source>
        <translation>Eliminare il capitolo «%1»? Non contiene ricette.</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos; and its one recipe? It goes to the trash.</source>
        <translation>Eliminare il capitolo «%1» e la sua unica ricetta? La ricetta finirà nel cestino.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the chapter &apos;%1&apos; and its %Ln recipes? They go to the trash.</source>
        <translation>
            <numerusform>Eliminare il capitolo «%1» e la sua %Ln ricetta? Finirà nel cestino.</numerusform>
            <numerusform>Eliminare il capitolo «%1» e le sue %Ln ricette? Finiranno nel cestino.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChapterListForm</name>
    <message>
        <source>Select a chapter</source>
        <translation>Scegliete un capitolo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Maximum copy length reached. Paste text now and then select OK to resume copying text to the clipboard.</source>
        <translation>Gli appunti sono pieni. Incollate ora il testo, poi scegliete OK per continuare a copiare negli appunti.</translation>
    </message>
    <message>
        <source>Copy complete. Paste now.</source>
        <translation>Copia completata. Ora potete incollare.</translation>
    </message>
</context>
<context>
    <name>CookbookCommands</name>
    <message>
        <source>Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Ricettari Quelbo (*.qcb)|*.qcb|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 is the cookbook that is open. A new cookbook cannot take its place; choose another file.</source>
        <translation>%1 è il ricettario aperto. Un nuovo ricettario non può prenderne il posto; scegliete un altro file.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>Impossibile trovare %1</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capitolo</translation>
    </message>
    <message>
        <source>%1 is an Access/Jet database, as cookbooks of the earlier Windows version of the program are. Do you want to convert it into a new cookbook file, %2? The file itself stays as it is.</source>
        <translation>%1 è un database Access/Jet, come i ricettari della precedente versione Windows del programma. Volete convertirlo in un nuovo ricettario, %2? Il file resta com&apos;è.</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. %1 is there already: open it and import recipes into it?</source>
        <translation>Le ricette si tengono in un ricettario. %1 esiste già: aprirlo e importarvi le ricette?</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. Make the new cookbook %1 and import recipes into it?</source>
        <translation>Le ricette si tengono in un ricettario. Creare il nuovo ricettario %1 e importarvi le ricette?</translation>
    </message>
    <message>
        <source>%1 is a %2 file of recipes, not a cookbook. Its recipes can be imported into a cookbook.

Choose Yes to open a cookbook for them, No to create a new cookbook for them, or Cancel to leave them.</source>
        <translation>%1 è un file di ricette %2, non un ricettario. Le sue ricette si possono importare in un ricettario.

Scegliete Sì per aprire un ricettario per loro, No per creare un nuovo ricettario per loro, o Annulla per lasciarle.</translation>
    </message>
</context>
<context>
    <name>CookbookCopy</name>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Impossibile aggiornare. Il database o l&apos;oggetto è di sola lettura: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipe was exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 L&apos;esportazione si è interrotta; %n ricetta è stata esportata in %2, le altre no.</numerusform>
            <numerusform>%1 L&apos;esportazione si è interrotta; %n ricette sono state esportate in %2, le altre no.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipes were exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 L&apos;esportazione si è interrotta; %n ricetta è stata esportata in %2, le altre no.</numerusform>
            <numerusform>%1 L&apos;esportazione si è interrotta; %n ricette sono state esportate in %2, le altre no.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookbookExporter</name>
    <message>
        <source>the cookbook is read-only (opened from a file that cannot be written)</source>
        <translation>il ricettario è di sola lettura (aperto da un file che non si può scrivere)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe was exported to %1; </source>
        <translation>
            <numerusform>%n ricetta è stata esportata in %1; </numerusform>
            <numerusform>%n ricette sono state esportate in %1; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes were exported to %1; </source>
        <translation>
            <numerusform>%n ricetta è stata esportata in %1; </numerusform>
            <numerusform>%n ricette sono state esportate in %1; </numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be deleted from %1</source>
        <translation>non è stato possibile eliminarla da %1</translation>
    </message>
    <message>
        <source>they could not be deleted from %1</source>
        <translation>non è stato possibile eliminarle da %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be deleted from %1</source>
        <translation>
            <numerusform>%n di esse non è stata eliminata da %1</numerusform>
            <numerusform>%n di esse non sono state eliminate da %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the recipe just exported to %1 from %2? It goes to the trash.</source>
        <translation>Eliminare da %2 la ricetta appena esportata in %1? Finirà nel cestino.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %Ln recipes just exported to %1 from %2? They go to the trash.</source>
        <translation>
            <numerusform>Eliminare da %2 la %Ln ricetta appena esportata in %1? Finirà nel cestino.</numerusform>
            <numerusform>Eliminare da %2 le %Ln ricette appena esportate in %1? Finiranno nel cestino.</numerusform>
        </translation>
    </message>
    <message>
        <source>the trash of deleted recipes could not keep a copy, so every one of them is still in the cookbook</source>
        <translation>il cestino non ha potuto conservarne una copia, quindi sono ancora tutte nel ricettario</translation>
    </message>
</context>
<context>
    <name>CookbookFileReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importazione completata.</translation>
    </message>
</context>
<context>
    <name>CookbookOverwrite</name>
    <message>
        <source>%1 is a cookbook. Saving the PDF file under its name deletes every recipe in it. Do you want to replace the cookbook with the PDF file?</source>
        <translation>%1 è un ricettario. Salvare il file PDF con questo nome cancella tutte le sue ricette. Volete sostituire il ricettario con il file PDF?</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Saving the text file under its name deletes every recipe in it. Do you want to replace the cookbook with the text file?</source>
        <translation>%1 è un ricettario. Salvare il file di testo con questo nome cancella tutte le sue ricette. Volete sostituire il ricettario con il file di testo?</translation>
    </message>
    <message>
        <source>%1 is the open cookbook. The PDF file cannot take its place; choose another file.</source>
        <translation>%1 è il ricettario aperto. Il file PDF non può prenderne il posto; scegliete un altro file.</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Making a new, empty cookbook under its name deletes every recipe in it. Do you want to replace the cookbook with a new one?</source>
        <translation>%1 è un ricettario. Creare un ricettario nuovo e vuoto con questo nome elimina tutte le sue ricette. Sostituire il ricettario con uno nuovo?</translation>
    </message>
</context>
<context>
    <name>CookbookSchema</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>Formato di database non riconosciuto «%1». Il file non è un ricettario: non ha una tabella «%2» con i campi di un ricettario.</translation>
    </message>
    <message>
        <source>%1 is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>%1 non è un ricettario: non ha una tabella «%2» con i campi di un ricettario.</translation>
    </message>
    <message>
        <source>%1 holds these triggers: %2. They are commands kept in the file that would run on every change this program makes, and could add, change or delete recipes unasked. This program never makes triggers and does not use a cookbook that holds them; remove them with another tool (DROP TRIGGER) and try again.</source>
        <translation>%1 contiene questi trigger: %2. Sono comandi salvati nel file che verrebbero eseguiti a ogni modifica fatta da questo programma e potrebbero aggiungere, modificare o eliminare ricette senza chiedere. Questo programma non crea mai trigger e non usa un ricettario che ne contiene; toglieteli con un altro strumento (DROP TRIGGER) e riprovate.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database engine cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation>Il motore del database non trova la tabella o la query di input «%1». Verificate che esista e che il nome sia scritto correttamente.</translation>
    </message>
    <message>
        <source>Invalid operation. A table-type recordset needs a table name, not a query.</source>
        <translation>Operazione non valida. Un recordset di tipo tabella richiede un nome di tabella, non una query.</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permesso negato: %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1)</source>
        <translation>Impossibile aggiornare. Il database o l&apos;oggetto è di sola lettura. (%1)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is read-only.</source>
        <translation>Il file «%1» è di sola lettura.</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The source file is not open.</source>
        <translation>Il file di origine non è aperto.</translation>
    </message>
    <message>
        <source>A table of the source file could not be opened (reported before); the file may be damaged.</source>
        <translation>Non è stato possibile aprire una tabella del file di origine (segnalato prima); il file potrebbe essere danneggiato.</translation>
    </message>
</context>
<context>
    <name>DeletedRecipesForm</name>
    <message>
        <source>Deleted Recipes</source>
        <translation>Ricette eliminate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capitolo</translation>
    </message>
    <message>
        <source>Deleted on</source>
        <translation>Eliminata il</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Svuota cestino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No recipes were deleted from this cookbook in the last %1 days.</source>
        <translation>Negli ultimi %1 giorni non è stata eliminata nessuna ricetta da questo ricettario.</translation>
    </message>
    <message>
        <source>Recipes deleted from this cookbook in the last %1 days, newest first. Select one or more and choose Restore to put them back.</source>
        <translation>Ricette eliminate da questo ricettario negli ultimi %1 giorni, dalla più recente. Selezionatene una o più e scegliete Ripristina per rimetterle al loro posto.</translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipe of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>Svuotare il cestino? La %n ricetta eliminata di questo ricettario andrà persa per sempre.</numerusform>
            <numerusform>Svuotare il cestino? Le %n ricette eliminate di questo ricettario andranno perse per sempre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipes of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>Svuotare il cestino? La %n ricetta eliminata di questo ricettario andrà persa per sempre.</numerusform>
            <numerusform>Svuotare il cestino? Le %n ricette eliminate di questo ricettario andranno perse per sempre.</numerusform>
        </translation>
    </message>
    <message>
        <source>One recipe went back into the cookbook, into the chapter %1.</source>
        <translation>Una ricetta è tornata nel ricettario, nel capitolo %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapter %1.</source>
        <translation>
            <numerusform>%Ln ricetta è tornata nel ricettario, nel capitolo %1.</numerusform>
            <numerusform>%Ln ricette sono tornate nel ricettario, nel capitolo %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapters %1.</source>
        <translation>
            <numerusform>%Ln ricetta è tornata nel ricettario, nei capitoli %1.</numerusform>
            <numerusform>%Ln ricette sono tornate nel ricettario, nei capitoli %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Il cestino è vuoto.</translation>
    </message>
</context>
<context>
    <name>ErrorNumbers</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non valido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome o numero di file non valido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Input oltre la fine del file</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>File già aperto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Errore di I/O del dispositivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso o al file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Indice di matrice della proprietà non valido</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>L&apos;oggetto non supporta questa proprietà o metodo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>È stato scelto Annulla.</translation>
    </message>
    <message>
        <source>Reserved error; there is no message for this error.</source>
        <translation>Errore riservato; non c&apos;è un messaggio per questo errore.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update o CancelUpdate senza AddNew o Edit.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Nessun record corrente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file.</source>
        <translation>Impossibile trovare il file.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Impossibile aggiornare. Il database o l&apos;oggetto è di sola lettura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation>Il motore del database non è riuscito ad aprire il file. È già aperto in modo esclusivo da un altro utente, oppure serve il permesso per vederne i dati.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Errore di sintassi nell&apos;espressione della query.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.</source>
        <translation>Il campo è troppo piccolo per la quantità di dati che avete tentato di aggiungere. Provate a inserire o incollare meno dati.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;Chapters&apos;.</source>
        <translation>Impossibile aggiungere o modificare un record perché nella tabella «Chapters» serve un record correlato.</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>Il database esiste già.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Operazione non supportata per questo tipo di oggetto.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Elemento non trovato in questa raccolta.</translation>
    </message>
    <message>
        <source>Field cannot be a zero-length string.</source>
        <translation>Il campo non può essere una stringa vuota.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Formato di database non riconosciuto.</translation>
    </message>
    <message>
        <source>The source file could not be read.</source>
        <translation>Impossibile leggere il file di origine.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Operazione non valida senza un indice corrente.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Le modifiche richieste alla tabella non sono riuscite perché creerebbero valori duplicati nell&apos;indice, nella chiave primaria o nella relazione.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Parametri insufficienti. Previsto 1.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>Il motore del database non trova la tabella o la query di input.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Segnalibro non valido.</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated.</source>
        <translation>Il campo non può essere aggiornato.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Il record è eliminato.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Operazione non valida.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update; the cookbook is in use by another program.</source>
        <translation>Impossibile aggiornare; il ricettario è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule set for the table.</source>
        <translation>Uno o più valori non sono ammessi dalla regola di convalida della tabella.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Errore di conversione del tipo di dati.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression.</source>
        <translation>Tipo di dati non corrispondente nell&apos;espressione di criteri.</translation>
    </message>
    <message>
        <source>The name is not an index in this table.</source>
        <translation>Il nome non è un indice di questa tabella.</translation>
    </message>
    <message>
        <source>The database engine failed.</source>
        <translation>Il motore del database ha avuto un errore.</translation>
    </message>
    <message>
        <source>The table has used up its record numbers; no row can be added.</source>
        <translation>La tabella ha esaurito i numeri di record; non si possono aggiungere righe.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8.</source>
        <translation>Il nome del file non è UTF-8 valido.</translation>
    </message>
    <message>
        <source>The recipe is too large to store.</source>
        <translation>La ricetta è troppo grande per essere salvata.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Oggetto non valido o non più impostato.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall&apos;applicazione o dall&apos;oggetto</translation>
    </message>
    <message>
        <source>The cookbook holds triggers.</source>
        <translation>Il ricettario contiene trigger.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ERROR!</source>
        <translation>ERRORE!</translation>
    </message>
    <message>
        <source>Active Form: </source>
        <translation>Finestra attiva: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Modulo: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Numero di errore: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descrizione: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Errore di accesso al percorso o al file: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permesso negato: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more report like the last one was not shown.</source>
        <translation>
            <numerusform>%n altra segnalazione come l’ultima non è stata mostrata.</numerusform>
            <numerusform>Altre %n segnalazioni come l’ultima non sono state mostrate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more reports like the last one were not shown.</source>
        <translation>
            <numerusform>%n altra segnalazione come l’ultima non è stata mostrata.</numerusform>
            <numerusform>Altre %n segnalazioni come l’ultima non sono state mostrate.</numerusform>
        </translation>
    </message>
    <message>
        <source>The error log keeps every one.</source>
        <translation>Il registro degli errori le conserva tutte.</translation>
    </message>
</context>
<context>
    <name>ExportEnding</name>
    <message>
        <source>Export completed successfully.</source>
        <translation>Esportazione completata.</translation>
    </message>
    <message>
        <source>One recipe was written to %1.</source>
        <translation>Una ricetta è stata scritta in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes were written to %1.</source>
        <translation>
            <numerusform>%Ln ricetta è stata scritta in %1.</numerusform>
            <numerusform>%Ln ricette sono state scritte in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export to Quelbo Recipe File</source>
        <translation>Esporta in un ricettario Quelbo</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Esporta in un file di testo</translation>
    </message>
    <message>
        <source>Export to Meal-Master file</source>
        <translation>Esporta in un file Meal-Master</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>File di testo (*.txt)|*.txt|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Ricettario Quelbo (*.qcb)|*.qcb|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*</source>
        <translation>File Meal-Master (*.mmf)|*.mmf|Tutti i file (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>ExportPreferences</name>
    <message>
        <source>Type mismatch: the stored preference &quot;%1&quot; is not a number.</source>
        <translation>Tipo non corrispondente: la preferenza salvata «%1» non è un numero.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is the open cookbook. Recipes cannot be exported into the file they come from; choose another file.</source>
        <translation>%1 è il ricettario aperto. Le ricette non si possono esportare nel file da cui provengono; scegliete un altro file.</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3.</source>
        <translation>%1 può contenere al massimo %2 caratteri; questo ne ha %3.</translation>
    </message>
    <message>
        <source>A chapter name</source>
        <translation>Un nome di capitolo</translation>
    </message>
    <message>
        <source>Shorten it, or choose Cancel.</source>
        <translation>Accorciatelo o scegliete Annulla.</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1: %2 of at most %3 characters</source>
        <translation>%1: %2 su un massimo di %3 caratteri</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &apos;%1&apos; is not valid UTF-8; rename the file with a name of valid characters and try again.</source>
        <translation>Il nome del file «%1» non è UTF-8 valido; rinominate il file con caratteri validi e riprovate.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>«%1» è una cartella, non un file.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (it is a named pipe, a device or a socket) and cannot be used as a file.</source>
        <translation>«%1» non è un file normale (è una named pipe, un dispositivo o un socket) e non si può usare come file.</translation>
    </message>
</context>
<context>
    <name>FormatForm</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Number of columns per page:</source>
        <translation>Colonne per pagina:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interlinea:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Margins (centimetres):</source>
        <translation>Margini (centimetri):</translation>
    </message>
    <message>
        <source>Margins (inches):</source>
        <translation>Margini (pollici):</translation>
    </message>
    <message>
        <source>Margins are measured from the edge of the paper. These are the ones that count: margins chosen in Printer Setup are not used.</source>
        <translation>I margini si misurano dal bordo del foglio. Contano questi: i margini scelti in Imposta stampante non vengono usati.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help pages were not found: %1</source>
        <translation>Pagine della guida non trovate: %1</translation>
    </message>
    <message>
        <source>Unreadable line %1 of %2</source>
        <translation>Riga %1 di %2 illeggibile</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelbo Recipe File Help</source>
        <translation>Guida di Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Type a word to look up</source>
        <translation>Scrivete una parola da cercare</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>The help has no topic %1</source>
        <translation>La guida non ha l&apos;argomento %1</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Le pagine della guida sono in inglese.</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Sommario e indice</translation>
    </message>
</context>
<context>
    <name>ImportAddressForm</name>
    <message>
        <source>Import from Web Address</source>
        <translation>Importa da un indirizzo web</translation>
    </message>
    <message>
        <source>Web address of a recipe page:</source>
        <translation>Indirizzo web di una pagina di ricetta:</translation>
    </message>
    <message>
        <source>The page is fetched once and its schema.org recipe data imported into the open cookbook.</source>
        <translation>La pagina viene scaricata una volta e i suoi dati di ricetta schema.org vengono importati nel ricettario aperto.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Fetching %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Select Source File</source>
        <translation>Scegli file di origine</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (.qcb)</source>
        <translation>Ricettario Quelbo (.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export File (.mxp)</source>
        <translation>File di esportazione Mastercook (.mxp)</translation>
    </message>
    <message>
        <source>Mealmaster (.mmf)</source>
        <translation>Mealmaster (.mmf)</translation>
    </message>
    <message>
        <source>Cookworks or On the Menu (.otm)</source>
        <translation>Cookworks o On the Menu (.otm)</translation>
    </message>
    <message>
        <source>Text encoding:</source>
        <translation>Codifica del testo:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destinazione: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origine: %1</translation>
    </message>
    <message>
        <source>Select the import file type from the list.</source>
        <translation>Scegliete dall&apos;elenco il tipo del file da importare.</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Pagina web (*.html *.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Several files are imported together only as web pages. Choose one file of this type, or the type Web page.</source>
        <translation>Più file insieme si importano solo come pagine web. Scegliete un solo file di questo tipo, oppure il tipo Pagina web.</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>File supportati</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Quelbo Recipe Files (*.qcb)</source>
        <translation>Ricettari Quelbo (*.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export Files (*.mxp)</source>
        <translation>File di esportazione Mastercook (*.mxp)</translation>
    </message>
    <message>
        <source>MealMaster Files (*.mmf)</source>
        <translation>File MealMaster (*.mmf)</translation>
    </message>
    <message>
        <source>Cookworks Files (*.otm)</source>
        <translation>File Cookworks (*.otm)</translation>
    </message>
    <message>
        <source>On the Menu Files (*.otm)</source>
        <translation>File On the Menu (*.otm)</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Pagine web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the file to import with Select Source File.</source>
        <translation>Scegliere il file da importare con «Scegli file di origine».</translation>
    </message>
</context>
<context>
    <name>ImportReaders</name>
    <message>
        <source>%1 is the open cookbook. Its recipes are already in it; importing it into itself would store every recipe twice. Choose another file.</source>
        <translation>%1 è il ricettario aperto. Le sue ricette ci sono già; importarlo in sé stesso salverebbe ogni ricetta due volte. Scegliete un altro file.</translation>
    </message>
</context>
<context>
    <name>JetCopy</name>
    <message>
        <source>No temporary folder for the copy of %1 can be made.</source>
        <translation>Impossibile creare una cartella temporanea per la copia di %1.</translation>
    </message>
    <message>
        <source>The Access/Jet reader %1 cannot be started, so %2 cannot be read.</source>
        <translation>Impossibile avviare il lettore Access/Jet %1, quindi %2 non si può leggere.</translation>
    </message>
    <message>
        <source>the reader took longer than %1 seconds and was stopped</source>
        <translation>il lettore ha impiegato più di %1 secondi ed è stato fermato</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>il lettore si è bloccato</translation>
    </message>
    <message>
        <source>the reader ended with exit code %1</source>
        <translation>il lettore è terminato con il codice di uscita %1</translation>
    </message>
    <message>
        <source>the reader wrote no copy</source>
        <translation>il lettore non ha scritto nessuna copia</translation>
    </message>
    <message>
        <source>%1 is damaged or is not an Access/Jet file (%2).</source>
        <translation>%1 è danneggiato o non è un file Access/Jet (%2).</translation>
    </message>
</context>
<context>
    <name>MasterCookReader</name>
    <message>
        <source>This file is not in Mastercook Export File format.</source>
        <translation>Questo file non è nel formato di esportazione Mastercook.</translation>
    </message>
    <message>
        <source>The recipe header has no source line; the line is shorter than its label.</source>
        <translation>L’intestazione della ricetta non ha una riga della fonte; la riga è più corta della sua etichetta.</translation>
    </message>
    <message>
        <source>The file ends before the ingredient column header of the recipe that begins at line %1.</source>
        <translation>Il file finisce prima dell’intestazione delle colonne degli ingredienti della ricetta che inizia alla riga %1.</translation>
    </message>
    <message>
        <source>The categories of the recipe are shorter than their label.</source>
        <translation>Le categorie della ricetta sono più corte della loro etichetta.</translation>
    </message>
</context>
<context>
    <name>MealMasterExporter</name>
    <message numerus="yes">
        <source>%n character that %1 cannot hold was written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n carattere che %1 non può rappresentare è stato scritto come «?».</numerusform>
            <numerusform>%n caratteri che %1 non può rappresentare sono stati scritti come «?».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that %1 cannot hold were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n carattere che %1 non può rappresentare è stato scritto come «?».</numerusform>
            <numerusform>%n caratteri che %1 non può rappresentare sono stati scritti come «?».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MealMasterReader</name>
    <message>
        <source>This file is not in MealMaster Export File format.</source>
        <translation>Questo file non è nel formato di esportazione MealMaster.</translation>
    </message>
    <message>
        <source>The recipe header has no title line; the line is shorter than its label.</source>
        <translation>L’intestazione della ricetta non ha una riga del titolo; la riga è più corta della sua etichetta.</translation>
    </message>
    <message>
        <source>The recipe header has no categories line; the line is shorter than its label.</source>
        <translation>L’intestazione della ricetta non ha una riga delle categorie; la riga è più corta della sua etichetta.</translation>
    </message>
    <message>
        <source>The recipe header has no servings line; the line is shorter than its label.</source>
        <translation>L’intestazione della ricetta non ha una riga delle porzioni; la riga è più corta della sua etichetta.</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Type mismatch: the stored option &quot;%1&quot; is not a number.</source>
        <translation>Tipo non corrispondente: l&apos;opzione salvata «%1» non è un numero.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Remove extra spaces from recipes when saving</source>
        <translation>Togli gli spazi in più dalle ricette al salvataggio</translation>
    </message>
    <message>
        <source>Delete recipes after transfer to another Quelbo Recipe File</source>
        <translation>Elimina le ricette dopo il trasferimento in un altro ricettario Quelbo</translation>
    </message>
    <message>
        <source>Confirm deletes after transfer</source>
        <translation>Conferma l&apos;eliminazione dopo il trasferimento</translation>
    </message>
    <message>
        <source>Create backup files</source>
        <translation>Crea copie di sicurezza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OtmReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importazione completata.</translation>
    </message>
    <message>
        <source>%1 is not a Cookworks / On the Menu file: it has no table &apos;%2&apos;.</source>
        <translation>%1 non è un file Cookworks / On the Menu: non ha la tabella «%2».</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe came from a cookbook without a usable title; it is stored without a chapter.</source>
        <translation>
            <numerusform>%n ricetta proveniva da un ricettario senza un titolo utilizzabile; è salvata senza capitolo.</numerusform>
            <numerusform>%n ricette provenivano da ricettari senza un titolo utilizzabile; sono salvate senza capitolo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes came from cookbooks without a usable title; they are stored without a chapter.</source>
        <translation>
            <numerusform>%n ricetta proveniva da un ricettario senza un titolo utilizzabile; è salvata senza capitolo.</numerusform>
            <numerusform>%n ricette provenivano da ricettari senza un titolo utilizzabile; sono salvate senza capitolo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recipe has no ingredient rows in the source file; its directions are stored without them.</source>
        <translation>La ricetta non ha righe di ingredienti nel file di origine; il procedimento viene salvato senza di esse.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Path/File access error: &apos;%1&apos; cannot be written (%2).</source>
        <translation>Errore di accesso al percorso o al file: impossibile scrivere «%1» (%2).</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Errore di I/O del dispositivo: %1 (%2)</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. What was stored before stays stored; make room on the disk and try again.</source>
        <translation>Il disco è pieno: impossibile scrivere %1. Ciò che era salvato prima resta salvato; fate spazio sul disco e riprovate.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>il ricettario</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>%1 already exists. Do you want to overwrite it? All that it holds now (%2) is replaced.</source>
        <translation>%1 esiste già. Volete sovrascriverlo? Tutto ciò che contiene ora (%2) verrà sostituito.</translation>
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
        <translation>Overflow: %1 copie sono più di quante se ne possano stampare.</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>Path/File access error: the PDF file &quot;%1&quot; cannot be written.</source>
        <translation>Errore di accesso al percorso o al file: impossibile scrivere il file PDF «%1».</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Copying and Exporting Preferences</source>
        <translation>Preferenze di copia ed esportazione</translation>
    </message>
    <message>
        <source>If &quot;Source&quot; field is empty, use this name as the source:</source>
        <translation>Se il campo «Fonte» è vuoto, usa questo nome come fonte:</translation>
    </message>
    <message>
        <source>Include the following fields:</source>
        <translation>Includi questi campi:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nome della ricetta</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Ricetta </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porzioni</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Data dell&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Include chapter names </source>
        <translation>Includi i nomi dei capitoli </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Separate recipes with this text:</source>
        <translation>Separa le ricette con questo testo:</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Processing recipe %1 of %2</source>
        <translation>Elaborazione della ricetta %1 di %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Printing recipe %1 of %2</source>
        <translation>Stampa della ricetta %1 di %2</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Stampa rapida</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Stampa in corso…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Anteprima di stampa: pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>Invalid property value: the %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>Valore della proprietà non valido: %1 «%2» non è un numero da %3 a %4.</translation>
    </message>
    <message>
        <source>line spacing</source>
        <translation>l&apos;interlinea</translation>
    </message>
    <message>
        <source>number of columns</source>
        <translation>il numero di colonne</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>il margine sinistro</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>il margine destro</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>il margine superiore</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>il margine inferiore</translation>
    </message>
    <message>
        <source>Invalid operation: no document has been started.</source>
        <translation>Operazione non valida: non è stato iniziato nessun documento.</translation>
    </message>
    <message>
        <source>Invalid operation: there is no printer to print to.</source>
        <translation>Operazione non valida: non c&apos;è nessuna stampante su cui stampare.</translation>
    </message>
</context>
<context>
    <name>PrintFont</name>
    <message>
        <source>Invalid property value: the font %1 &quot;%2&quot; is not valid.</source>
        <translation>Valore della proprietà non valido: %1 del carattere «%2» non è valido.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>il nome</translation>
    </message>
    <message>
        <source>size</source>
        <translation>la dimensione</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>l&apos;impostazione grassetto</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>l&apos;impostazione corsivo</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>l&apos;impostazione sottolineato</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>Print all pages</source>
        <translation>Stampa tutte le pagine</translation>
    </message>
    <message>
        <source>Print pages</source>
        <translation>Stampa le pagine</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Numero di copie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
</context>
<context>
    <name>PrintSetupForm</name>
    <message>
        <source>Print </source>
        <translation>Stampa </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Keep recipes together on page</source>
        <translation>Non dividere le ricette tra due pagine</translation>
    </message>
    <message>
        <source>Print page numbers </source>
        <translation>Stampa i numeri di pagina </translation>
    </message>
    <message>
        <source>Print chapter name on each page</source>
        <translation>Stampa il nome del capitolo su ogni pagina</translation>
    </message>
    <message>
        <source>Print to index card</source>
        <translation>Stampa su scheda</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Select fields for printing:</source>
        <translation>Campi da stampare:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nome della ricetta</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Ricetta </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porzioni</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Data dell&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Carattere del titolo</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambia carattere</translation>
    </message>
    <message>
        <source>Recipe Font</source>
        <translation>Carattere della ricetta</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Stampa rapida</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Errore di I/O del dispositivo: la stampante «%1» non può stampare.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer refused a new page.</source>
        <translation>Errore di I/O del dispositivo: la stampante ha rifiutato una nuova pagina.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer did not take the pages.</source>
        <translation>Errore di I/O del dispositivo: la stampante non ha accettato le pagine.</translation>
    </message>
</context>
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>No printer is installed: save the pages as a PDF file</source>
        <translation>Nessuna stampante installata: salvate le pagine in un file PDF</translation>
    </message>
    <message>
        <source>The pages were saved in the PDF file %1.</source>
        <translation>Le pagine sono state salvate nel file PDF %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>File PDF (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>ProgressSink</name>
    <message>
        <source>Importing file. %1% complete.</source>
        <translation>Importazione del file. %1% completato.</translation>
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
        <translation>Errore di sintassi nell&apos;espressione della query «%1».</translation>
    </message>
</context>
<context>
    <name>QueryTranslator</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;: %2.</source>
        <translation>Errore di sintassi nell&apos;espressione della query «%1»: %2.</translation>
    </message>
    <message>
        <source>a LIKE pattern is too long (at most %1 characters)</source>
        <translation>un modello LIKE è troppo lungo (al massimo %1 caratteri)</translation>
    </message>
    <message>
        <source>Syntax error in date in query expression &apos;%1&apos;.</source>
        <translation>Errore di sintassi nella data dell&apos;espressione della query «%1».</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;.</source>
        <translation>Tipo di dati non corrispondente nell&apos;espressione di criteri «%1».</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Parametri insufficienti. Previsto 1. (La tabella «%1» non ha il campo «%2».)</translation>
    </message>
    <message>
        <source>it is too long (at most %1 characters)</source>
        <translation>è troppo lunga (al massimo %1 caratteri)</translation>
    </message>
    <message>
        <source>it nests too deeply (parentheses at most %1 levels deep)</source>
        <translation>è annidata troppo (parentesi al massimo su %1 livelli)</translation>
    </message>
    <message>
        <source>it has too many terms (at most %1 comparisons, of which at most %2 with LIKE)</source>
        <translation>ha troppi termini (al massimo %1 confronti, di cui al massimo %2 con LIKE)</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>Enter a name for the recipe just entered</source>
        <translation>Scrivete un nome per la ricetta appena inserita</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Salva ricetta</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Ricetta</translation>
    </message>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation>Scrivete un nome per il capitolo.</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capitolo</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; is no longer in the cookbook: another program deleted or moved it after it was shown, so your changes could not be stored in it. Do you want to store it as a new recipe?</source>
        <translation>La ricetta «%1» non è più nel ricettario: un altro programma l&apos;ha eliminata o spostata dopo che era stata mostrata, quindi le vostre modifiche non si sono potute salvare. Volete salvarla come nuova ricetta?</translation>
    </message>
    <message>
        <source>Delete the recipe &apos;%1&apos;? It goes to the trash.</source>
        <translation>Eliminare la ricetta «%1»? Finirà nel cestino.</translation>
    </message>
    <message>
        <source>The recipe name</source>
        <translation>Il nome della ricetta</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porzioni</translation>
    </message>
    <message>
        <source>Shorten it to store the recipe.</source>
        <translation>Accorciatelo per salvare la ricetta.</translation>
    </message>
    <message>
        <source>Shorten them to store the recipe.</source>
        <translation>Accorciateli per salvare la ricetta.</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>Source: </source>
        <translation>Fonte: </translation>
    </message>
    <message>
        <source>Servings: </source>
        <translation>Porzioni: </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Last Modified: </source>
        <translation>Ultima modifica: </translation>
    </message>
    <message>
        <source>Chapter: </source>
        <translation>Capitolo: </translation>
    </message>
</context>
<context>
    <name>RecipeTrash</name>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>Impossibile creare la cartella del cestino %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Impossibile aggiornare. Il database o l&apos;oggetto è di sola lettura: %1</translation>
    </message>
    <message>
        <source>The recipes cannot be kept in the trash of deleted recipes:
%1

Delete them without keeping a copy?</source>
        <translation>Le ricette non si possono conservare nel cestino:
%1

Eliminarle senza tenerne una copia?</translation>
    </message>
    <message>
        <source>The trash file &apos;%1&apos; is a symbolic link. Deleted recipes are kept only in a file of the trash&apos;s own, so the link is not followed; remove it and try again.</source>
        <translation>Il file del cestino «%1» è un collegamento simbolico. Le ricette eliminate si conservano solo in un file proprio del cestino, quindi il collegamento non viene seguito; toglietelo e riprovate.</translation>
    </message>
    <message>
        <source>The trash of &apos;%1&apos; (%2) is damaged: %3</source>
        <translation>Il cestino di «%1» (%2) è danneggiato: %3</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Data type conversion error. (&apos;%1&apos; does not fit field &apos;%2&apos;.)</source>
        <translation>Errore di conversione del tipo di dati. («%1» non va bene per il campo «%2».)</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (The file &apos;%1&apos; is read-only.)</source>
        <translation>Impossibile aggiornare. Il database o l&apos;oggetto è di sola lettura. (Il file «%1» è di sola lettura.)</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated. (&apos;%1&apos; is numbered by the database.)</source>
        <translation>Il campo non può essere aggiornato. («%1» è numerato dal database.)</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has used up its record numbers (the highest is %2); no more rows can be added to &apos;%3&apos;.</source>
        <translation>La tabella «%1» ha esaurito i numeri di record (il più alto è %2); non si possono più aggiungere righe a «%3».</translation>
    </message>
    <message>
        <source> (Field &apos;%1.%2&apos; holds at most %3 characters.)</source>
        <translation> (Il campo «%1.%2» contiene al massimo %3 caratteri.)</translation>
    </message>
    <message>
        <source>Field &apos;%1.%2&apos; cannot be a zero-length string.</source>
        <translation>Il campo «%1.%2» non può essere una stringa vuota.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation>«%1» non è un indice di questa tabella.</translation>
    </message>
</context>
<context>
    <name>ReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>with</source>
        <translation>con</translation>
    </message>
    <message>
        <source>Special characters:</source>
        <translation>Caratteri speciali:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>carriage return + linefeed (^r)</source>
        <translation>ritorno a capo + avanzamento riga (^r)</translation>
    </message>
    <message>
        <source>tab (^t)</source>
        <translation>tabulazione (^t)</translation>
    </message>
    <message>
        <source>carriage return only (^c)</source>
        <translation>solo ritorno a capo (^c)</translation>
    </message>
    <message>
        <source>linefeed only (^l)</source>
        <translation>solo avanzamento riga (^l)</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Viewing search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capitolo</translation>
    </message>
</context>
<context>
    <name>SelectRecipeForm</name>
    <message>
        <source>Select recipes with these keywords in the recipe body</source>
        <translation>Ricette con queste parole nel testo della ricetta</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the title</source>
        <translation>Ricette con queste parole nel titolo</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the source</source>
        <translation>Ricette con queste parole nella fonte</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the notes</source>
        <translation>Ricette con queste parole nelle note</translation>
    </message>
    <message>
        <source>Select Recipes</source>
        <translation>Cerca ricette</translation>
    </message>
    <message>
        <source>Select recipes from which chapters</source>
        <translation>Ricette da quali capitoli</translation>
    </message>
    <message>
        <source>All chapters</source>
        <translation>Tutti i capitoli</translation>
    </message>
    <message>
        <source>Selected chapters</source>
        <translation>Capitoli scelti</translation>
    </message>
    <message>
        <source>Select recipes which were last modified</source>
        <translation>Ricette modificate l&apos;ultima volta</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>In qualsiasi data</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Tra il</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e il</translation>
    </message>
    <message>
        <source>Sort by recipe name</source>
        <translation>Ordina per nome della ricetta</translation>
    </message>
    <message>
        <source>Sort by entry order</source>
        <translation>Ordina per ordine di inserimento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tutte</translation>
    </message>
    <message>
        <source>any</source>
        <translation>almeno una</translation>
    </message>
    <message>
        <source>Please enter two valid dates for recipe date selection.</source>
        <translation>Inserite due date valide per scegliere le ricette per data.</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capitoli</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Data iniziale</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Data finale</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be written to %1</source>
        <translation>Impossibile scrivere le impostazioni in %1</translation>
    </message>
</context>
<context>
    <name>SourceLineReader</name>
    <message>
        <source>The character set %1 is not available.</source>
        <translation>Il set di caratteri %1 non è disponibile.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>The cookbook %1 needs recovery from its journal &apos;%2&apos;, left by a program that ended while writing to it, but its folder &apos;%3&apos; is read-only. Make the folder writable (or copy the cookbook with its journal into one that is) and open it again.</source>
        <translation>Il ricettario %1 va recuperato dal suo journal «%2», lasciato da un programma che si è chiuso mentre ci scriveva, ma la sua cartella «%3» è di sola lettura. Rendete la cartella scrivibile (o copiate il ricettario con il suo journal in una che lo sia) e apritelo di nuovo.</translation>
    </message>
    <message>
        <source>The cookbook %1 is in use by another program. Try again when it has finished.</source>
        <translation>Il ricettario %1 è in uso da parte di un altro programma. Riprovate quando avrà finito.</translation>
    </message>
    <message>
        <source>System resource exceeded: out of memory.</source>
        <translation>Risorse di sistema esaurite: memoria insufficiente.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>il ricettario</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>A recipe in %1 holds a text larger than %2 MB, the most this program reads or stores in one recipe.</source>
        <translation>Una ricetta in %1 contiene un testo di oltre %2 MB, il massimo che questo programma legge o salva in una ricetta.</translation>
    </message>
    <message>
        <source>The cookbook %1 cannot be changed: beside it, where its journal is written, &apos;%2&apos; is a symbolic link, which the program does not write through. Remove or rename the link and try again.</source>
        <translation>Il ricettario %1 non può essere modificato: accanto a esso, dove viene scritto il suo journal, «%2» è un collegamento simbolico, attraverso il quale il programma non scrive. Rimuovete o rinominate il collegamento e riprovate.</translation>
    </message>
    <message>
        <source>The cookbook %1 is damaged: a part of it cannot be read. Use a backup copy of the file.</source>
        <translation>Il ricettario %1 è danneggiato: una parte non può essere letta. Usate una copia di sicurezza del file.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>%1: cannot write standard output: %2</source>
        <translation>%1: impossibile scrivere sullo standard output: %2</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Keeps a home cookbook.</source>
        <translation>Tiene un ricettario di casa.</translation>
    </message>
    <message>
        <source>A cookbook (.qcb) to open at start, as File &gt; Open opens it (also a Meal-Master or MasterCook file, for the import).</source>
        <translation>Un ricettario (.qcb) da aprire all&apos;avvio, come con File &gt; Apri (anche un file Meal-Master o MasterCook, per l&apos;importazione).</translation>
    </message>
    <message>
        <source>standard input (-) cannot be opened; write ./- for a file named -</source>
        <translation>lo standard input (-) non si può aprire; scrivere ./- per un file di nome -</translation>
    </message>
    <message>
        <source>Try &apos;quelbo --help&apos; for more information.</source>
        <translation>Provare «quelbo --help» per saperne di più.</translation>
    </message>
    <message>
        <source>one file at a time, not %1</source>
        <translation>un file alla volta, non %1</translation>
    </message>
</context>
<context>
    <name>StoreImportSink</name>
    <message>
        <source>No cookbook is open to import into.</source>
        <translation>Nessun ricettario aperto in cui importare.</translation>
    </message>
    <message>
        <source>The import has stopped: nothing more is stored.</source>
        <translation>L&apos;importazione si è interrotta: non viene salvato altro.</translation>
    </message>
    <message>
        <source>The recipe has no title (its title is Null) and cannot be stored.</source>
        <translation>La ricetta non ha titolo (il titolo è Null) e non si può salvare.</translation>
    </message>
    <message>
        <source>%1 The import has stopped; %3 of its recipes are stored in %2, the rest were not stored.</source>
        <translation>%1 L&apos;importazione si è interrotta; %3 delle sue ricette sono salvate in %2, le altre no.</translation>
    </message>
</context>
<context>
    <name>TableInfo</name>
    <message>
        <source>Item not found in this collection. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Elemento non trovato in questa raccolta. (La tabella «%1» non ha il campo «%2».)</translation>
    </message>
</context>
<context>
    <name>TextRecipeReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importazione completata.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, riga %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caratteri</translation>
    </message>
    <message>
        <source>The recipe body that begins at line %1 is larger than %2 and was not stored; its end line may be missing.</source>
        <translation>Il testo della ricetta che inizia alla riga %1 supera %2 e non è stato salvato; forse manca la sua riga finale.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file ends in the middle of a recipe; its last lines are missing.</source>
        <translation>Il file finisce a metà di una ricetta; mancano le sue ultime righe.</translation>
    </message>
</context>
<context>
    <name>TextRewrite</name>
    <message>
        <source>Please select the text area which the carriage returns will be removed from.</source>
        <translation>Selezionate il testo da cui togliere gli a capo.</translation>
    </message>
    <message>
        <source>Remove carriage returns from the highlighted area?</source>
        <translation>Togliere gli a capo dal testo selezionato?</translation>
    </message>
</context>
<context>
    <name>TwoSidedCards</name>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the front side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Quando la stampante è pronta a stampare la facciata %1 di %2, inserite nella stampante la scheda %3 numero %4 e scegliete OK. Mettete la scheda in modo che venga stampato il fronte. La scheda deve entrare nella stampante dal lato corto.</translation>
    </message>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the back side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Quando la stampante è pronta a stampare la facciata %1 di %2, inserite nella stampante la scheda %3 numero %4 e scegliete OK. Mettete la scheda in modo che venga stampato il retro. La scheda deve entrare nella stampante dal lato corto.</translation>
    </message>
    <message>
        <source>Side %1 print cancelled by operator.</source>
        <translation>Stampa della facciata %1 annullata.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the front of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>La facciata %1 di %2 è il fronte della scheda %3 numero %4. Scegliete OK per metterla nella pagina successiva del file PDF, o Annulla per tralasciarla.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the back of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>La facciata %1 di %2 è il retro della scheda %3 numero %4. Scegliete OK per metterla nella pagina successiva del file PDF, o Annulla per tralasciarla.</translation>
    </message>
    <message>
        <source>Side %1 was left out of the PDF file.</source>
        <translation>La facciata %1 è stata tralasciata dal file PDF.</translation>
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
        <translation>Capitolo:</translation>
    </message>
    <message>
        <source>Return to Cookbook View</source>
        <translation>Torna al ricettario</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Ricette:</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nuova ricetta</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Salva ricetta</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Elimina ricetta</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porzioni</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Ricetta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Recipe &amp;File</source>
        <translation>&amp;Tutto il ricettario</translation>
    </message>
    <message>
        <source>&amp;Chapter</source>
        <translation>&amp;Capitolo</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Ricetta</translation>
    </message>
    <message>
        <source>&amp;Search Results</source>
        <translation>Ri&amp;sultati della ricerca</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copia negli appunti</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>Pre&amp;ferenze</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Imposta s&amp;tampante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>Re&amp;gistra errori</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>&amp;Remove Carriage Returns</source>
        <translation>&amp;Rimuovi a capo</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Capitoli</translation>
    </message>
    <message>
        <source>&amp;Change Name</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>&amp;Ricette</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Change Chapter</source>
        <translation>&amp;Cambia capitolo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>C&amp;erca</translation>
    </message>
    <message>
        <source>&amp;Enter Search Criteria</source>
        <translation>&amp;Inserisci criteri di ricerca</translation>
    </message>
    <message>
        <source>&amp;View Search Results</source>
        <translation>&amp;Mostra risultati della ricerca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Per iniziare</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistenza tecnica</translation>
    </message>
    <message>
        <source>&amp;About Quelbo Recipe File</source>
        <translation>Informazioni &amp;su Quelbo Recipe File</translation>
    </message>
    <message>
        <source>The changes to the recipe &apos;%1&apos; could not be stored. Exit anyway and lose them?</source>
        <translation>Le modifiche alla ricetta «%1» non si sono potute salvare. Uscire comunque e perderle?</translation>
    </message>
    <message>
        <source>New Cookbook…</source>
        <translation>Nuovo ricettario…</translation>
    </message>
    <message>
        <source>Open Cookbook…</source>
        <translation>Apri ricettario…</translation>
    </message>
    <message>
        <source>Import Recipes…</source>
        <translation>Importa ricette…</translation>
    </message>
    <message>
        <source>%1 — Quelbo Recipe File</source>
        <translation>%1 — Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>Impossibile trovare %1</translation>
    </message>
    <message>
        <source>Import from &amp;Web Address…</source>
        <translation>Importa da indirizzo &amp;web…</translation>
    </message>
    <message>
        <source>Open Recen&amp;t</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Deleted Recipes…</source>
        <translation>Ricette e&amp;liminate…</translation>
    </message>
    <message>
        <source>Program &amp;Options</source>
        <translation>&amp;Opzioni del programma</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>The page %1 could not be fetched: %2.</source>
        <translation>Impossibile scaricare la pagina %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a web address; an address begins with http:// or https://.</source>
        <translation>%1 non è un indirizzo web; un indirizzo inizia con http:// o https://.</translation>
    </message>
    <message>
        <source>The page %1 could not be fetched: no temporary file could be made (%2).</source>
        <translation>Impossibile scaricare la pagina %1: non è stato possibile creare un file temporaneo (%2).</translation>
    </message>
    <message>
        <source>it did not arrive within %1 seconds</source>
        <translation>non è arrivata entro %1 secondi</translation>
    </message>
    <message>
        <source>it is not a web page but %1</source>
        <translation>non è una pagina web ma %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>supera %1 MB</translation>
    </message>
    <message>
        <source>it could not be written to a temporary file (%1)</source>
        <translation>non è stato possibile scriverla in un file temporaneo (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <source>it was sent on more than %1 times (a redirect loop)</source>
        <translation>è stata reindirizzata più di %1 volte (un ciclo di reindirizzamenti)</translation>
    </message>
    <message>
        <source>it was sent on from a secure to an insecure address</source>
        <translation>è stata reindirizzata da un indirizzo sicuro a uno non sicuro</translation>
    </message>
    <message>
        <source>the secure connection was refused (%1)</source>
        <translation>la connessione sicura è stata rifiutata (%1)</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>server %1 non trovato</translation>
    </message>
    <message>
        <source>the server gave no answer (%1)</source>
        <translation>il server non ha risposto (%1)</translation>
    </message>
</context>
<context>
    <name>WebPageReader</name>
    <message>
        <source>%1 holds no recipe in a form this program reads (schema.org Recipe data).</source>
        <translation>%1 non contiene ricette in una forma che questo programma sa leggere (dati Recipe di schema.org).</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>Importazione completata.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes from %1.</source>
        <translation>
            <numerusform>%n ricetta da %1.</numerusform>
            <numerusform>%n ricette da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages without a recipe: %1.</source>
        <translation>
            <numerusform>%n pagina senza ricetta: %1.</numerusform>
            <numerusform>%n pagine senza ricetta: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n ricetta aveva un campo troppo lungo per il ricettario; è stato accorciato.</numerusform>
            <numerusform>%n ricette avevano un campo troppo lungo per il ricettario; è stato accorciato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe from %1.</source>
        <translation>
            <numerusform>%n ricetta da %1.</numerusform>
            <numerusform>%n ricette da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page without a recipe: %1.</source>
        <translation>
            <numerusform>%n pagina senza ricetta: %1.</numerusform>
            <numerusform>%n pagine senza ricetta: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n ricetta aveva un campo troppo lungo per il ricettario; è stato accorciato.</numerusform>
            <numerusform>%n ricette avevano un campo troppo lungo per il ricettario; è stato accorciato.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRecipeRecord</name>
    <message>
        <source>Prep %1</source>
        <translation>Preparazione %1</translation>
    </message>
    <message>
        <source>cook %1</source>
        <translation>cottura %1</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>totale %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Ricetta</translation>
    </message>
    <message>
        <source>Cuisine: %1</source>
        <translation>Cucina: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Parole chiave: %1</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. %2</source>
        <translation>Formato di database non riconosciuto «%1». %2</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Permesso negato: %1 (%2)</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Percorso non trovato: %1</translation>
    </message>
    <message>
        <source>Permission denied: the folder &apos;%1&apos; cannot be written, so &apos;%2&apos; cannot be made there.</source>
        <translation>Permesso negato: la cartella «%1» non è scrivibile, quindi «%2» non si può creare lì.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file &apos;%1&apos;. You need permission to view its data.</source>
        <translation>Il motore del database non è riuscito ad aprire il file «%1». Serve il permesso per vederne i dati.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file is not a database file.</source>
        <translation>Il file non è un file di database.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be written, so the cookbook &apos;%2&apos; in it is read-only.</source>
        <translation>La cartella «%1» non è scrivibile, quindi il ricettario «%2» che contiene è di sola lettura.</translation>
    </message>
    <message>
        <source>The file is damaged or not a database.</source>
        <translation>Il file è danneggiato o non è un database.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file &apos;%1&apos;.</source>
        <translation>Impossibile trovare il file «%1».</translation>
    </message>
</context>
</TS>
