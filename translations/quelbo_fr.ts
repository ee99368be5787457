<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quelbo Recipe File</source>
        <translation>À propos de Quelbo Recipe File</translation>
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
        <translation>Version %1 pour %2 %3 bits</translation>
    </message>
    <message>
        <source>Copyright © 2026‧ the Quelbo Recipe File developers.
Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law.
The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Copyright © 2026‧ les développeurs de Quelbo Recipe File.
Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure&#xa0;: vous pouvez le partager et le modifier selon ses termes. Il est fourni SANS AUCUNE GARANTIE, dans les limites permises par la loi.
La licence se trouve à l&apos;adresse https://www.gnu.org/licenses/gpl-3.0.html et, sous Debian, dans /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>Report problems to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (see Help &gt; Technical Support for what to send). Home page: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Signalez les problèmes à &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (voir Aide &gt; Assistance technique pour savoir quoi envoyer). Site web&#xa0;: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>BackupCopy</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1; try &apos;%2 --help&apos;</source>
        <translation>%1&#xa0;; voir «&#xa0;%2 --help&#xa0;»</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>%1 inconnu&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 already exists; give --overwrite to replace it</source>
        <translation>%1 existe déjà&#xa0;; ajoutez --overwrite pour le remplacer</translation>
    </message>
    <message>
        <source>give the type of %1 with --type</source>
        <translation>indiquez le type de %1 avec --type</translation>
    </message>
    <message>
        <source>%1 and %2 added.</source>
        <translation>%1 et %2 ajoutés.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter</source>
        <translation>
            <numerusform>%n chapitre</numerusform>
            <numerusform>%n chapitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n chapitre</numerusform>
            <numerusform>%n chapitres</numerusform>
        </translation>
    </message>
    <message>
        <source>give one of --text, --clipboard-text, --cookbook or --mealmaster</source>
        <translation>indiquez l&apos;une des options --text, --clipboard-text, --cookbook ou --mealmaster</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>indiquez une seule des options %1</translation>
    </message>
    <message>
        <source>--delete-after goes with --cookbook only</source>
        <translation>--delete-after ne va qu&apos;avec --cookbook</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>--encoding goes with --mealmaster only</source>
        <translation>--encoding ne va qu&apos;avec --mealmaster</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe written</source>
        <translation>
            <numerusform>%n recette écrite</numerusform>
            <numerusform>%n recettes écrites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes written</source>
        <translation>
            <numerusform>%n recette écrite</numerusform>
            <numerusform>%n recettes écrites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n caractère écrit «&#xa0;?&#xa0;»</numerusform>
            <numerusform>%n caractères écrits «&#xa0;?&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n caractère écrit «&#xa0;?&#xa0;»</numerusform>
            <numerusform>%n caractères écrits «&#xa0;?&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the ID of a recipe in the trash (see trash BOOK)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est l&apos;ID d&apos;aucune recette de la corbeille (voir trash BOOK)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe restored.</source>
        <translation>
            <numerusform>%n recette restaurée.</numerusform>
            <numerusform>%n recettes restaurées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes restored.</source>
        <translation>
            <numerusform>%n recette restaurée.</numerusform>
            <numerusform>%n recettes restaurées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the IDs are not in the trash of %2</source>
        <translation>%1 des ID ne sont pas dans la corbeille de %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>several sources are read for the type html only</source>
        <translation>plusieurs sources ne sont lues que pour le type html</translation>
    </message>
    <message>
        <source>standard input (-) is read for the text types mxp, mmf and html only</source>
        <translation>l&apos;entrée standard (-) n&apos;est lue que pour les types texte mxp, mmf et html</translation>
    </message>
</context>
<context>
    <name>BatchPrint</name>
    <message>
        <source>give the PDF file with --pdf</source>
        <translation>indiquez le fichier PDF avec --pdf</translation>
    </message>
    <message>
        <source>--cards goes with --scope recipe:ID only</source>
        <translation>--cards ne va qu&apos;avec --scope recipe:ID</translation>
    </message>
</context>
<context>
    <name>BatchPrintLauncher</name>
    <message>
        <source>The print helper %1 cannot be started: %2</source>
        <translation>Le programme d&apos;impression %1 ne peut pas être lancé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BatchSteps</name>
    <message>
        <source>give the selection with --scope</source>
        <translation>indiquez la sélection avec --scope</translation>
    </message>
    <message>
        <source>the ID %1 in --scope %2 is out of range (IDs go up to %3)</source>
        <translation>l&apos;ID %1 de --scope %2 est hors limites (les ID vont jusqu&apos;à %3)</translation>
    </message>
    <message>
        <source>the selection holds no recipes; nothing was written</source>
        <translation>la sélection ne contient aucune recette&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>a cookbook cannot be standard input or output (-); write ./- for a file named -</source>
        <translation>un livre de recettes ne peut pas être l&apos;entrée ou la sortie standard (-)&#xa0;; écrivez ./- pour un fichier nommé -</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchTool</name>
    <message>
        <source>What is taken: file (the whole cookbook), chapter:ID, recipe:ID or query:&quot;QUERY TEXT&quot; (see quelbo-batch query --help).</source>
        <translation>Ce qui est pris&#xa0;: file (tout le livre de recettes), chapter:ID, recipe:ID ou query:&quot;TEXTE DE REQUÊTE&quot; (voir quelbo-batch query --help).</translation>
    </message>
    <message>
        <source>Creates an empty cookbook.</source>
        <translation>Crée un livre de recettes vide.</translation>
    </message>
    <message>
        <source>Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) unless --overwrite is given.</source>
        <translation>Crée le livre de recettes vide BOOK. Un BOOK existant est conservé (code de sortie 1), sauf avec --overwrite.</translation>
    </message>
    <message>
        <source>Replaces an existing BOOK by an empty cookbook.</source>
        <translation>Remplace un BOOK existant par un livre de recettes vide.</translation>
    </message>
    <message>
        <source>Prints a cookbook&apos;s chapters and recipes as JSON.</source>
        <translation>Affiche les chapitres et les recettes d&apos;un livre de recettes en JSON.</translation>
    </message>
    <message>
        <source>Prints the chapters and recipes of BOOK as one JSON object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}, rows in key order, fields in table order, Null as null, texts exactly as stored.</source>
        <translation>Affiche les chapitres et les recettes de BOOK en un seul objet JSON {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}&#xa0;: lignes dans l&apos;ordre des clés, champs dans l&apos;ordre de la table, Null en null, textes tels qu&apos;ils sont enregistrés.</translation>
    </message>
    <message>
        <source>Imports the recipes of a file into a cookbook.</source>
        <translation>Importe les recettes d&apos;un fichier dans un livre de recettes.</translation>
    </message>
    <message>
        <source>The character set of a text file: auto (found in the file, the default), utf-8, windows-1252 or ibm437.</source>
        <translation>Le jeu de caractères d&apos;un fichier texte&#xa0;: auto (reconnu dans le fichier, par défaut), utf-8, windows-1252 ou ibm437.</translation>
    </message>
    <message>
        <source>Reduces runs of spaces, as the import&apos;s option does.</source>
        <translation>Réduit les suites d&apos;espaces, comme l&apos;option de l&apos;importation.</translation>
    </message>
    <message>
        <source>After a failure the import goes on (continue, the default) or ends (stop).</source>
        <translation>Après une erreur, l&apos;importation continue (continue, par défaut) ou s&apos;arrête (stop).</translation>
    </message>
    <message>
        <source>Prints the rows of a query text as JSON lines.</source>
        <translation>Affiche les lignes d&apos;un texte de requête en lignes JSON.</translation>
    </message>
    <message>
        <source>Runs the query text QUERY on BOOK and prints each row as a JSON object, one per line, in the query&apos;s order.

QUERY is the program&apos;s query dialect, the one its search writes, not SQL at large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]]. A condition compares fields and values with =, &lt;&gt;, &lt;, &gt;, &lt;= and &gt;=, LIKE &apos;pattern&apos; and BETWEEN low AND high (both bounds included, in either order), joined by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, LIKE and ORDER BY ignore case and accents.

LIKE takes the wildcards of Access: * for any run of characters and ? for any one character. # is not the any-digit wildcard here, and every other character stands for itself: % and _ are no wildcards, so LIKE &apos;%dip%&apos; looks for names with percent signs in them and, finding none, prints nothing with exit status 0. Write LIKE &apos;*dip*&apos;.

A date goes between # signs. #2026-12-31# reads the same in every locale; #12/31/2026# and the other short forms are read in the order of the locale&apos;s short date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month first.

Everything else (other statements, a list of fields, functions, joins, DESC, more than two ORDER BY fields) is refused with 3075, a field the table lacks with 3061, a table the cookbook lacks with 3078; a text of more than 10,000 comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a text of more than a million characters is refused at once. For general SQL, open the cookbook with sqlite3: sqlite3 BOOK.qcb.</source>
        <translation>Exécute le texte de requête QUERY sur BOOK et affiche chaque ligne en objet JSON, un par ligne, dans l&apos;ordre de la requête.

QUERY est le dialecte de requête du programme, celui qu&apos;écrit sa recherche, et non le SQL en général&#xa0;: SELECT * FROM table [WHERE condition] [ORDER BY champ [ASC] [, champ [ASC]]]. Une condition compare champs et valeurs avec =, &lt;&gt;, &lt;, &gt;, &lt;= et &gt;=, LIKE &apos;motif&apos; et BETWEEN bas AND haut (bornes comprises, dans n&apos;importe quel ordre), reliés par AND, OR, NOT et des parenthèses. Les textes sont entre guillemets simples ou doubles&#xa0;; les comparaisons, LIKE et ORDER BY ne tiennent compte ni de la casse ni des accents.

LIKE prend les jokers d&apos;Access&#xa0;: * pour une suite quelconque de caractères et&#xa0;? pour un seul caractère. # n&apos;est pas ici le joker des chiffres, et tout autre caractère vaut pour lui-même&#xa0;: % et _ ne sont pas des jokers, donc LIKE &apos;%dip%&apos; cherche des noms contenant des signes pour cent et, n&apos;en trouvant pas, n&apos;affiche rien, avec le code de sortie 0. Écrivez LIKE &apos;*dip*&apos;.

Une date s&apos;écrit entre signes #. #2026-12-31# se lit de la même façon partout&#xa0;; #12/31/2026# et les autres formes courtes se lisent dans l&apos;ordre de la date courte des paramètres régionaux (LC_TIME, LANG), donc #12/31/2026# seulement là où le mois vient en premier.

Tout le reste (autres instructions, liste de champs, fonctions, jointures, DESC, plus de deux champs ORDER BY) est refusé avec 3075, un champ absent de la table avec 3061, une table absente du livre de recettes avec 3078&#xa0;; un texte de plus de 10 000 comparaisons (1 000 avec LIKE), un motif LIKE de plus de 1 000 caractères ou un texte de plus d&apos;un million de caractères est refusé d&apos;emblée. Pour du SQL général, ouvrez le livre de recettes avec sqlite3&#xa0;: sqlite3 BOOK.qcb.</translation>
    </message>
    <message>
        <source>Exports recipes as text, into another cookbook or to a Meal-Master file.</source>
        <translation>Exporte des recettes en texte, dans un autre livre de recettes ou dans un fichier Meal-Master.</translation>
    </message>
    <message>
        <source>Exports a selection of BOOK: the whole cookbook, one chapter, one recipe or the rows of a query text. The text follows the copying and exporting preferences of the settings store. An empty selection writes nothing and ends with exit status 1 (&quot;the selection holds no recipes&quot;), so that an older file is not taken for new output.</source>
        <translation>Exporte une sélection de BOOK&#xa0;: tout le livre de recettes, un chapitre, une recette ou les lignes d&apos;un texte de requête. Le texte suit les préférences de copie et d&apos;exportation enregistrées dans les réglages. Une sélection vide n&apos;écrit rien et se termine avec le code de sortie 1 («&#xa0;la sélection ne contient aucune recette&#xa0;»), pour qu&apos;un ancien fichier ne soit pas pris pour un nouveau résultat.</translation>
    </message>
    <message>
        <source>Writes the text file of File &gt; Export; - writes it to stdout.</source>
        <translation>Écrit le fichier texte de Fichier &gt; Exporter&#xa0;; - l&apos;écrit sur stdout.</translation>
    </message>
    <message>
        <source>Writes the text a clipboard copy would hold, all parts joined; - writes it to stdout.</source>
        <translation>Écrit le texte que contiendrait une copie dans le presse-papiers, toutes les parties réunies&#xa0;; - l&apos;écrit sur stdout.</translation>
    </message>
    <message>
        <source>The character set of --mealmaster: windows-1252 (the default), ibm437 or utf-8; a character it cannot hold is written as &quot;?&quot;.</source>
        <translation>Le jeu de caractères de --mealmaster&#xa0;: windows-1252 (par défaut), ibm437 ou utf-8&#xa0;; un caractère qu&apos;il ne contient pas est écrit &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Then deletes the exported recipes from BOOK, if --confirm yes answers the question.</source>
        <translation>Supprime ensuite de BOOK les recettes exportées, si --confirm yes répond à la question.</translation>
    </message>
    <message>
        <source>yes or no (the default): the answer to the question of --delete-after.</source>
        <translation>yes ou no (par défaut)&#xa0;: la réponse à la question de --delete-after.</translation>
    </message>
    <message>
        <source>Deleted recipes are kept in BOOK&apos;s trash first; when the trash cannot be written, nothing is deleted unless this option says to delete without a copy.</source>
        <translation>Les recettes supprimées vont d&apos;abord dans la corbeille de BOOK&#xa0;; si la corbeille ne peut pas être écrite, rien n&apos;est supprimé, sauf si cette option dit de supprimer sans copie.</translation>
    </message>
    <message>
        <source>Prints recipes into a PDF file.</source>
        <translation>Imprime des recettes dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Lays a selection of BOOK out as Quick Print does, with the print settings of the settings store (check boxes, fonts, format and margins), writes the pages to OUT.pdf and prints the number of pages.</source>
        <translation>Met en page une sélection de BOOK comme Impression rapide, avec les réglages d&apos;impression enregistrés (cases à cocher, polices, format et marges), écrit les pages dans OUT.pdf et affiche le nombre de pages.</translation>
    </message>
    <message>
        <source>Prints index cards of that size (3x5, 4x6 or 5x8), both faces one page after the other; with --scope recipe:ID only.</source>
        <translation>Imprime des fiches de ce format (3x5, 4x6 ou 5x8), recto et verso l&apos;un après l&apos;autre&#xa0;; seulement avec --scope recipe:ID.</translation>
    </message>
    <message>
        <source>The paper by its name (A4, Letter, Legal, ...); without it, the platform&apos;s default paper (Letter where the locale measures in inches, else A4).</source>
        <translation>Le papier par son nom (A4, Letter, Legal, ...)&#xa0;; sans elle, le papier par défaut du système (Letter là où l&apos;on mesure en pouces, sinon A4).</translation>
    </message>
    <message>
        <source>Prints the recipes kept in a cookbook&apos;s trash as JSON lines.</source>
        <translation>Affiche en lignes JSON les recettes gardées dans la corbeille d&apos;un livre de recettes.</translation>
    </message>
    <message>
        <source>Prints the recipes kept in the trash of BOOK (deleted in the last 90 days), newest first, one JSON object per line: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, the time in UTC.</source>
        <translation>Affiche les recettes gardées dans la corbeille de BOOK (supprimées ces 90 derniers jours), les plus récentes d&apos;abord, un objet JSON par ligne&#xa0;: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, l&apos;heure en UTC.</translation>
    </message>
    <message>
        <source>Puts recipes of a cookbook&apos;s trash back.</source>
        <translation>Remet en place des recettes de la corbeille d&apos;un livre de recettes.</translation>
    </message>
    <message>
        <source>Puts the recipes of BOOK&apos;s trash with these IDs (see trash) back into BOOK, each under the chapter of its chapter&apos;s name (added when missing), and takes them out of the trash. Prints the number restored; an ID not in the trash makes the exit code 1.</source>
        <translation>Remet dans BOOK les recettes de sa corbeille portant ces ID (voir trash), chacune dans le chapitre du nom de son chapitre (créé s&apos;il manque), et les retire de la corbeille. Affiche le nombre de recettes restaurées&#xa0;; un ID absent de la corbeille donne le code de sortie 1.</translation>
    </message>
    <message>
        <source>usage: %1 COMMAND ARGUMENT... [OPTION...]
       %1 COMMAND --help
       %1 --help | --version

</source>
        <translation>usage&#xa0;: %1 COMMANDE ARGUMENT... [OPTION...]
        %1 COMMANDE --help
        %1 --help | --version

</translation>
    </message>
    <message>
        <source>Runs the procedures of Quelbo Recipe File without windows. Questions get the safe answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure is one line, &quot;quelbo-batch: DESCRIPTION (NUMBER)&quot;, and the error log, when logging is on, keeps the full report. An option&apos;s value follows it as &quot;--option VALUE&quot; or &quot;--option=VALUE&quot;.</source>
        <translation>Exécute les procédures de Quelbo Recipe File sans fenêtre. Les questions reçoivent la réponse prudente (Non, Annuler), sauf si une option dit autre chose. Les messages vont sur stderr&#xa0;; une erreur tient en une ligne, &quot;quelbo-batch: DESCRIPTION (NUMÉRO)&quot;, et le journal des erreurs, s&apos;il est activé, garde le rapport complet. La valeur d&apos;une option la suit&#xa0;: &quot;--option VALEUR&quot; ou &quot;--option=VALEUR&quot;.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a failure was reported, 2 wrong usage. Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.</source>
        <translation>Code de sortie&#xa0;: 0 réussite, 1 une erreur a été signalée, 2 mauvais usage. Lancez «&#xa0;%1 COMMANDE --help&#xa0;» pour les options d&apos;une commande.</translation>
    </message>
    <message>
        <source>usage: %1 %2 </source>
        <translation>usage&#xa0;: %1 %2 </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Appends the recipes to another cookbook, created when missing (a file, not -).</source>
        <translation>Ajoute les recettes à un autre livre de recettes, créé s&apos;il manque (un fichier, pas -).</translation>
    </message>
    <message>
        <source>Writes a Meal-Master file that other recipe programs import, and prints the number of recipes written and of characters written as &quot;?&quot;; - writes the file to stdout and the numbers to stderr.</source>
        <translation>Écrit un fichier Meal-Master que d&apos;autres logiciels de recettes importent, et affiche le nombre de recettes écrites et de caractères écrits &quot;?&quot;&#xa0;; - écrit le fichier sur stdout et les nombres sur stderr.</translation>
    </message>
    <message>
        <source>The PDF file to write; - writes it to stdout and the number of pages to stderr.</source>
        <translation>Le fichier PDF à écrire&#xa0;; - l&apos;écrit sur stdout et le nombre de pages sur stderr.</translation>
    </message>
    <message>
        <source>Imports the recipes of SOURCE into the cookbook BOOK, as File &gt; Import does, and prints the number of recipes and chapters added. The database types (qcb, otm) read SQLite and Access/Jet files alike, the latter through the quelbo-jetcopy helper. SOURCE - reads a text type (--type mxp, mmf or html) from stdin. Web pages (html) take several SOURCEs, each a saved page or an http:// or https:// address, which is fetched (at most 20 MB within 30 s); a page without schema.org Recipe data ends with exit status 1.</source>
        <translation>Importe les recettes de SOURCE dans le livre de recettes BOOK, comme Fichier &gt; Importer, et affiche le nombre de recettes et de chapitres ajoutés. Les types base de données (qcb, otm) lisent aussi bien les fichiers SQLite qu&apos;Access/Jet, ces derniers par le programme auxiliaire quelbo-jetcopy. SOURCE - lit un type texte (--type mxp, mmf ou html) sur stdin. Les pages web (html) acceptent plusieurs SOURCE, chacune une page enregistrée ou une adresse http:// ou https://, qui est téléchargée (20 Mo au plus en 30 s)&#xa0;; une page sans données Recipe de schema.org se termine avec le code de sortie 1.</translation>
    </message>
    <message>
        <source>One of %1; without it, the ending of SOURCE (.htm and .html, or a web address, for html).</source>
        <translation>L&apos;un de %1&#xa0;; sans elle, la terminaison de SOURCE (.htm et .html, ou une adresse web, pour html).</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8; file names must be valid UTF-8 (rename the file)</source>
        <translation>l&apos;argument %1 n&apos;est pas en UTF-8 valide&#xa0;; les noms de fichiers doivent l&apos;être (renommez le fichier)</translation>
    </message>
</context>
<context>
    <name>BatchedTransaction</name>
    <message>
        <source>The database engine undid the rows stored in &apos;%1&apos; since the last commit after a failure.</source>
        <translation>Après une erreur, le moteur de base de données a annulé les lignes enregistrées dans «&#xa0;%1&#xa0;» depuis la dernière validation.</translation>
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
        <translation>Saisissez un nom pour le chapitre.</translation>
    </message>
    <message>
        <source>New Chapter</source>
        <translation>Nouveau chapitre</translation>
    </message>
    <message>
        <source>Edit Chapter</source>
        <translation>Renommer le chapitre</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos;? It holds no recipes.</source>
        <translation>Supprimer le chapitre «&#xa0;%1&#xa0;»&#xa0;? Il ne contient aucune recette.</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos; and its one recipe? It goes to the trash.</source>
        <translation>Supprimer le chapitre «&#xa0;%1&#xa0;» et son unique recette&#xa0;? La recette ira dans la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the chapter &apos;%1&apos; and its %Ln recipes? They go to the trash.</source>
        <translation>
            <numerusform>Supprimer le chapitre «&#xa0;%1&#xa0;» et sa recette (%Ln)&#xa0;? Elle ira dans la corbeille.</numerusform>
            <numerusform>Supprimer le chapitre «&#xa0;%1&#xa0;» et ses %Ln recettes&#xa0;? Elles iront dans la corbeille.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChapterListForm</name>
    <message>
        <source>Select a chapter</source>
        <translation>Choisissez un chapitre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Maximum copy length reached. Paste text now and then select OK to resume copying text to the clipboard.</source>
        <translation>Le presse-papiers est plein. Collez le texte maintenant, puis choisissez OK pour continuer la copie dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy complete. Paste now.</source>
        <translation>Copie terminée. Vous pouvez coller.</translation>
    </message>
</context>
<context>
    <name>CookbookCommands</name>
    <message>
        <source>Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Livres de recettes Quelbo (*.qcb)|*.qcb|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 is the cookbook that is open. A new cookbook cannot take its place; choose another file.</source>
        <translation>%1 est le livre de recettes ouvert. Un nouveau livre ne peut pas prendre sa place&#xa0;; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>%1 is an Access/Jet database, as cookbooks of the earlier Windows version of the program are. Do you want to convert it into a new cookbook file, %2? The file itself stays as it is.</source>
        <translation>%1 est une base de données Access/Jet, comme les livres de recettes de l&apos;ancienne version Windows du programme. Voulez-vous la convertir en un nouveau livre de recettes, %2&#xa0;? Le fichier lui-même reste tel quel.</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. %1 is there already: open it and import recipes into it?</source>
        <translation>Les recettes sont rangées dans un livre de recettes. %1 existe déjà&#xa0;: l&apos;ouvrir et y importer les recettes&#xa0;?</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. Make the new cookbook %1 and import recipes into it?</source>
        <translation>Les recettes sont rangées dans un livre de recettes. Créer le nouveau livre %1 et y importer les recettes&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is a %2 file of recipes, not a cookbook. Its recipes can be imported into a cookbook.

Choose Yes to open a cookbook for them, No to create a new cookbook for them, or Cancel to leave them.</source>
        <translation>%1 est un fichier de recettes %2, pas un livre de recettes. Ses recettes peuvent être importées dans un livre de recettes.

Choisissez Oui pour ouvrir un livre de recettes où les mettre, Non pour en créer un nouveau, ou Annuler pour les laisser de côté.</translation>
    </message>
</context>
<context>
    <name>CookbookCopy</name>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipe was exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 L&apos;exportation s&apos;est arrêtée&#xa0;; %n recette a été exportée vers %2, les autres non.</numerusform>
            <numerusform>%1 L&apos;exportation s&apos;est arrêtée&#xa0;; %n recettes ont été exportées vers %2, les autres non.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipes were exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 L&apos;exportation s&apos;est arrêtée&#xa0;; %n recette a été exportée vers %2, les autres non.</numerusform>
            <numerusform>%1 L&apos;exportation s&apos;est arrêtée&#xa0;; %n recettes ont été exportées vers %2, les autres non.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookbookExporter</name>
    <message>
        <source>the cookbook is read-only (opened from a file that cannot be written)</source>
        <translation>le livre de recettes est en lecture seule (ouvert depuis un fichier qui ne peut pas être écrit)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe was exported to %1; </source>
        <translation>
            <numerusform>%n recette a été exportée vers %1&#xa0;; </numerusform>
            <numerusform>%n recettes ont été exportées vers %1&#xa0;; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes were exported to %1; </source>
        <translation>
            <numerusform>%n recette a été exportée vers %1&#xa0;; </numerusform>
            <numerusform>%n recettes ont été exportées vers %1&#xa0;; </numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be deleted from %1</source>
        <translation>elle n&apos;a pas pu être supprimée de %1</translation>
    </message>
    <message>
        <source>they could not be deleted from %1</source>
        <translation>elles n&apos;ont pas pu être supprimées de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be deleted from %1</source>
        <translation>
            <numerusform>%n d&apos;entre elles n&apos;a pas pu être supprimée de %1</numerusform>
            <numerusform>%n d&apos;entre elles n&apos;ont pas pu être supprimées de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the recipe just exported to %1 from %2? It goes to the trash.</source>
        <translation>Supprimer de %2 la recette que vous venez d&apos;exporter vers %1&#xa0;? Elle ira dans la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %Ln recipes just exported to %1 from %2? They go to the trash.</source>
        <translation>
            <numerusform>Supprimer de %2 la recette (%Ln) que vous venez d&apos;exporter vers %1&#xa0;? Elle ira dans la corbeille.</numerusform>
            <numerusform>Supprimer de %2 les %Ln recettes que vous venez d&apos;exporter vers %1&#xa0;? Elles iront dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>the trash of deleted recipes could not keep a copy, so every one of them is still in the cookbook</source>
        <translation>la corbeille n&apos;a pas pu en garder de copie, elles sont donc toutes encore dans le livre de recettes</translation>
    </message>
</context>
<context>
    <name>CookbookFileReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>L&apos;importation est terminée.</translation>
    </message>
</context>
<context>
    <name>CookbookOverwrite</name>
    <message>
        <source>%1 is a cookbook. Saving the PDF file under its name deletes every recipe in it. Do you want to replace the cookbook with the PDF file?</source>
        <translation>%1 est un livre de recettes. Enregistrer le fichier PDF sous ce nom effacerait toutes ses recettes. Voulez-vous remplacer le livre de recettes par le fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Saving the text file under its name deletes every recipe in it. Do you want to replace the cookbook with the text file?</source>
        <translation>%1 est un livre de recettes. Enregistrer le fichier texte sous ce nom effacerait toutes ses recettes. Voulez-vous remplacer le livre de recettes par le fichier texte&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is the open cookbook. The PDF file cannot take its place; choose another file.</source>
        <translation>%1 est le livre de recettes ouvert. Le fichier PDF ne peut pas prendre sa place&#xa0;; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Making a new, empty cookbook under its name deletes every recipe in it. Do you want to replace the cookbook with a new one?</source>
        <translation>%1 est un livre de recettes. Créer un nouveau livre vide sous ce nom supprime toutes ses recettes. Voulez-vous remplacer ce livre de recettes par un nouveau&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CookbookSchema</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>Format de base de données non reconnu «&#xa0;%1&#xa0;». Le fichier n&apos;est pas un livre de recettes&#xa0;: il n&apos;a pas de table «&#xa0;%2&#xa0;» avec les champs d&apos;un livre de recettes.</translation>
    </message>
    <message>
        <source>%1 is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>%1 n&apos;est pas un livre de recettes&#xa0;: il n&apos;a pas de table «&#xa0;%2&#xa0;» avec les champs d&apos;un livre de recettes.</translation>
    </message>
    <message>
        <source>%1 holds these triggers: %2. They are commands kept in the file that would run on every change this program makes, and could add, change or delete recipes unasked. This program never makes triggers and does not use a cookbook that holds them; remove them with another tool (DROP TRIGGER) and try again.</source>
        <translation>%1 contient ces déclencheurs&#xa0;: %2. Ce sont des commandes gardées dans le fichier, qui s&apos;exécuteraient à chaque modification faite par ce programme et pourraient ajouter, modifier ou supprimer des recettes sans rien demander. Ce programme ne crée jamais de déclencheurs et n&apos;utilise pas de livre de recettes qui en contient&#xa0;; supprimez-les avec un autre outil (DROP TRIGGER) et réessayez.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database engine cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation>Le moteur de base de données ne trouve pas la table ou la requête source «&#xa0;%1&#xa0;». Vérifiez qu&apos;elle existe et que son nom est bien orthographié.</translation>
    </message>
    <message>
        <source>Invalid operation. A table-type recordset needs a table name, not a query.</source>
        <translation>Opération non valide. Un recordset de type table demande un nom de table, pas une requête.</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permission refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1)</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule. (%1)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is read-only.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The source file is not open.</source>
        <translation>Le fichier source n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>A table of the source file could not be opened (reported before); the file may be damaged.</source>
        <translation>Une table du fichier source n’a pas pu être ouverte (signalé auparavant) ; le fichier est peut-être endommagé.</translation>
    </message>
</context>
<context>
    <name>DeletedRecipesForm</name>
    <message>
        <source>Deleted Recipes</source>
        <translation>Recettes supprimées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Deleted on</source>
        <translation>Supprimée le</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No recipes were deleted from this cookbook in the last %1 days.</source>
        <translation>Aucune recette n&apos;a été supprimée de ce livre de recettes ces %1 derniers jours.</translation>
    </message>
    <message>
        <source>Recipes deleted from this cookbook in the last %1 days, newest first. Select one or more and choose Restore to put them back.</source>
        <translation>Recettes supprimées de ce livre ces %1 derniers jours, les plus récentes d&apos;abord. Sélectionnez-en une ou plusieurs et choisissez Restaurer pour les remettre en place.</translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipe of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>Vider la corbeille&#xa0;? La recette supprimée (%n) de ce livre sera perdue pour de bon.</numerusform>
            <numerusform>Vider la corbeille&#xa0;? Les %n recettes supprimées de ce livre seront perdues pour de bon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipes of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>Vider la corbeille&#xa0;? La recette supprimée (%n) de ce livre sera perdue pour de bon.</numerusform>
            <numerusform>Vider la corbeille&#xa0;? Les %n recettes supprimées de ce livre seront perdues pour de bon.</numerusform>
        </translation>
    </message>
    <message>
        <source>One recipe went back into the cookbook, into the chapter %1.</source>
        <translation>Une recette a retrouvé sa place dans le livre, dans le chapitre %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapter %1.</source>
        <translation>
            <numerusform>%Ln recette a retrouvé sa place dans le livre, dans le chapitre %1.</numerusform>
            <numerusform>%Ln recettes ont retrouvé leur place dans le livre, dans le chapitre %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapters %1.</source>
        <translation>
            <numerusform>%Ln recette a retrouvé sa place dans le livre, dans les chapitres %1.</numerusform>
            <numerusform>%Ln recettes ont retrouvé leur place dans le livre, dans les chapitres %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>La corbeille est vide.</translation>
    </message>
</context>
<context>
    <name>ErrorNumbers</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Indice de tableau de propriété non valide</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>L&apos;objet ne gère pas cette propriété ou méthode</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
    <message>
        <source>Reserved error; there is no message for this error.</source>
        <translation>Erreur réservée&#xa0;; il n&apos;existe aucun message pour cette erreur.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update ou CancelUpdate sans AddNew ni Edit.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation>Le moteur de base de données n&apos;a pas pu ouvrir le fichier. Il est déjà ouvert en exclusivité par un autre utilisateur, ou vous n&apos;avez pas la permission d&apos;en voir les données.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Erreur de syntaxe dans l&apos;expression de requête.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.</source>
        <translation>Le champ est trop petit pour la quantité de données que vous avez voulu ajouter. Essayez d&apos;insérer ou de coller moins de données.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;Chapters&apos;.</source>
        <translation>Impossible d&apos;ajouter ou de modifier un enregistrement, car un enregistrement lié est nécessaire dans la table «&#xa0;Chapters&#xa0;».</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>La base de données existe déjà.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>Opération non prise en charge pour ce type d&apos;objet.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Élément introuvable dans cette collection.</translation>
    </message>
    <message>
        <source>Field cannot be a zero-length string.</source>
        <translation>Le champ ne peut pas être une chaîne vide.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Format de base de données non reconnu.</translation>
    </message>
    <message>
        <source>The source file could not be read.</source>
        <translation>Le fichier source n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Opération non valide sans index en cours.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Les modifications demandées sur la table n&apos;ont pas abouti, car elles créeraient des doublons dans l&apos;index, la clé primaire ou la relation.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Trop peu de paramètres. 1 attendu.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>Le moteur de base de données ne trouve pas la table ou la requête source.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Signet non valide.</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated.</source>
        <translation>Le champ ne peut pas être mis à jour.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>L&apos;enregistrement est supprimé.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Opération non valide.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update; the cookbook is in use by another program.</source>
        <translation>Mise à jour impossible&#xa0;; le livre de recettes est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule set for the table.</source>
        <translation>Une ou plusieurs valeurs sont interdites par la règle de validation de la table.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Erreur de conversion de type de données.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression.</source>
        <translation>Type de données incompatible dans l&apos;expression du critère.</translation>
    </message>
    <message>
        <source>The name is not an index in this table.</source>
        <translation>Ce nom n&apos;est pas un index de cette table.</translation>
    </message>
    <message>
        <source>The database engine failed.</source>
        <translation>Le moteur de base de données a échoué.</translation>
    </message>
    <message>
        <source>The table has used up its record numbers; no row can be added.</source>
        <translation>La table a épuisé ses numéros d&apos;enregistrement&#xa0;; aucune ligne ne peut être ajoutée.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8.</source>
        <translation>Le nom de fichier n&apos;est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <source>The recipe is too large to store.</source>
        <translation>La recette est trop grande pour être enregistrée.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objet non valide ou qui n&apos;est plus défini.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>The cookbook holds triggers.</source>
        <translation>Le livre de recettes contient des déclencheurs.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR&#xa0;!</translation>
    </message>
    <message>
        <source>Active Form: </source>
        <translation>Fenêtre active&#xa0;: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Module&#xa0;: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Numéro d&apos;erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description&#xa0;: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permission refusée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more report like the last one was not shown.</source>
        <translation>
            <numerusform>%n autre rapport semblable au dernier n’a pas été affiché.</numerusform>
            <numerusform>%n autres rapports semblables au dernier n’ont pas été affichés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more reports like the last one were not shown.</source>
        <translation>
            <numerusform>%n autre rapport semblable au dernier n’a pas été affiché.</numerusform>
            <numerusform>%n autres rapports semblables au dernier n’ont pas été affichés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The error log keeps every one.</source>
        <translation>Le journal des erreurs les garde tous.</translation>
    </message>
</context>
<context>
    <name>ExportEnding</name>
    <message>
        <source>Export completed successfully.</source>
        <translation>L&apos;exportation est terminée.</translation>
    </message>
    <message>
        <source>One recipe was written to %1.</source>
        <translation>Une recette a été écrite dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes were written to %1.</source>
        <translation>
            <numerusform>%Ln recette a été écrite dans %1.</numerusform>
            <numerusform>%Ln recettes ont été écrites dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to Quelbo Recipe File</source>
        <translation>Exporter vers un livre de recettes Quelbo</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Exporter vers un fichier texte</translation>
    </message>
    <message>
        <source>Export to Meal-Master file</source>
        <translation>Exporter vers un fichier Meal-Master</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Fichier texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Livre de recettes Quelbo (*.qcb)|*.qcb|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*</source>
        <translation>Fichier Meal-Master (*.mmf)|*.mmf|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>ExportPreferences</name>
    <message>
        <source>Type mismatch: the stored preference &quot;%1&quot; is not a number.</source>
        <translation>Types incompatibles&#xa0;: la préférence enregistrée «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is the open cookbook. Recipes cannot be exported into the file they come from; choose another file.</source>
        <translation>%1 est le livre de recettes ouvert. Les recettes ne peuvent pas être exportées dans le fichier d&apos;où elles viennent&#xa0;; choisissez un autre fichier.</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3.</source>
        <translation>%1 peut contenir au plus %2 caractères&#xa0;; ce texte en a %3.</translation>
    </message>
    <message>
        <source>A chapter name</source>
        <translation>Un nom de chapitre</translation>
    </message>
    <message>
        <source>Shorten it, or choose Cancel.</source>
        <translation>Raccourcissez-le ou choisissez Annuler.</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1: %2 of at most %3 characters</source>
        <translation>%1&#xa0;: %2 sur %3 caractères au plus</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &apos;%1&apos; is not valid UTF-8; rename the file with a name of valid characters and try again.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» n&apos;est pas en UTF-8 valide&#xa0;; renommez le fichier avec des caractères valides et réessayez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (it is a named pipe, a device or a socket) and cannot be used as a file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire (c&apos;est un tube nommé, un périphérique ou un socket) et ne peut pas servir de fichier.</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Number of columns per page:</source>
        <translation>Colonnes par page&#xa0;:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interligne&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Margins (centimetres):</source>
        <translation>Marges (centimètres)&#xa0;:</translation>
    </message>
    <message>
        <source>Margins (inches):</source>
        <translation>Marges (pouces)&#xa0;:</translation>
    </message>
    <message>
        <source>Margins are measured from the edge of the paper. These are the ones that count: margins chosen in Printer Setup are not used.</source>
        <translation>Les marges se mesurent depuis le bord du papier. Ce sont celles-ci qui comptent&#xa0;: les marges choisies dans Configuration de l’imprimante ne sont pas utilisées.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help pages were not found: %1</source>
        <translation>Les pages d&apos;aide sont introuvables&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unreadable line %1 of %2</source>
        <translation>Ligne %1 de %2 illisible</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelbo Recipe File Help</source>
        <translation>Aide de Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Type a word to look up</source>
        <translation>Tapez un mot à chercher</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>The help has no topic %1</source>
        <translation>L&apos;aide n&apos;a pas de rubrique %1</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Les pages d&apos;aide sont en anglais.</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Sommaire et index</translation>
    </message>
</context>
<context>
    <name>ImportAddressForm</name>
    <message>
        <source>Import from Web Address</source>
        <translation>Importer depuis une adresse web</translation>
    </message>
    <message>
        <source>Web address of a recipe page:</source>
        <translation>Adresse web d&apos;une page de recette&#xa0;:</translation>
    </message>
    <message>
        <source>The page is fetched once and its schema.org recipe data imported into the open cookbook.</source>
        <translation>La page est téléchargée une fois et ses données de recette schema.org sont importées dans le livre de recettes ouvert.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Fetching %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Select Source File</source>
        <translation>Choisir le fichier source</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (.qcb)</source>
        <translation>Livre de recettes Quelbo (.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export File (.mxp)</source>
        <translation>Fichier d&apos;exportation Mastercook (.mxp)</translation>
    </message>
    <message>
        <source>Mealmaster (.mmf)</source>
        <translation>Mealmaster (.mmf)</translation>
    </message>
    <message>
        <source>Cookworks or On the Menu (.otm)</source>
        <translation>Cookworks ou On the Menu (.otm)</translation>
    </message>
    <message>
        <source>Text encoding:</source>
        <translation>Encodage du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select the import file type from the list.</source>
        <translation>Choisissez dans la liste le type du fichier à importer.</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Page web (*.html *.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Several files are imported together only as web pages. Choose one file of this type, or the type Web page.</source>
        <translation>Plusieurs fichiers ne s&apos;importent ensemble que comme pages web. Choisissez un seul fichier de ce type, ou le type Page web.</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Fichiers lisibles</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Quelbo Recipe Files (*.qcb)</source>
        <translation>Livres de recettes Quelbo (*.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export Files (*.mxp)</source>
        <translation>Fichiers d&apos;exportation Mastercook (*.mxp)</translation>
    </message>
    <message>
        <source>MealMaster Files (*.mmf)</source>
        <translation>Fichiers MealMaster (*.mmf)</translation>
    </message>
    <message>
        <source>Cookworks Files (*.otm)</source>
        <translation>Fichiers Cookworks (*.otm)</translation>
    </message>
    <message>
        <source>On the Menu Files (*.otm)</source>
        <translation>Fichiers On the Menu (*.otm)</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Pages web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the file to import with Select Source File.</source>
        <translation>Choisissez le fichier à importer avec «&#xa0;Choisir le fichier source&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ImportReaders</name>
    <message>
        <source>%1 is the open cookbook. Its recipes are already in it; importing it into itself would store every recipe twice. Choose another file.</source>
        <translation>%1 est le livre de recettes ouvert. Ses recettes y sont déjà&#xa0;; l&apos;importer dans lui-même enregistrerait chaque recette deux fois. Choisissez un autre fichier.</translation>
    </message>
</context>
<context>
    <name>JetCopy</name>
    <message>
        <source>No temporary folder for the copy of %1 can be made.</source>
        <translation>Impossible de créer un dossier temporaire pour la copie de %1.</translation>
    </message>
    <message>
        <source>The Access/Jet reader %1 cannot be started, so %2 cannot be read.</source>
        <translation>Le lecteur Access/Jet %1 ne peut pas être lancé, %2 ne peut donc pas être lu.</translation>
    </message>
    <message>
        <source>the reader took longer than %1 seconds and was stopped</source>
        <translation>le lecteur a mis plus de %1 secondes et a été arrêté</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>le lecteur a planté</translation>
    </message>
    <message>
        <source>the reader ended with exit code %1</source>
        <translation>le lecteur s&apos;est terminé avec le code de sortie %1</translation>
    </message>
    <message>
        <source>the reader wrote no copy</source>
        <translation>le lecteur n&apos;a écrit aucune copie</translation>
    </message>
    <message>
        <source>%1 is damaged or is not an Access/Jet file (%2).</source>
        <translation>%1 est endommagé ou n&apos;est pas un fichier Access/Jet (%2).</translation>
    </message>
</context>
<context>
    <name>MasterCookReader</name>
    <message>
        <source>This file is not in Mastercook Export File format.</source>
        <translation>Ce fichier n&apos;est pas au format d&apos;exportation Mastercook.</translation>
    </message>
    <message>
        <source>The recipe header has no source line; the line is shorter than its label.</source>
        <translation>L’en-tête de la recette n’a pas de ligne de source ; la ligne est plus courte que son libellé.</translation>
    </message>
    <message>
        <source>The file ends before the ingredient column header of the recipe that begins at line %1.</source>
        <translation>Le fichier se termine avant l’en-tête des colonnes d’ingrédients de la recette qui commence à la ligne %1.</translation>
    </message>
    <message>
        <source>The categories of the recipe are shorter than their label.</source>
        <translation>Les catégories de la recette sont plus courtes que leur libellé.</translation>
    </message>
</context>
<context>
    <name>MealMasterExporter</name>
    <message numerus="yes">
        <source>%n character that %1 cannot hold was written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n caractère que %1 ne peut pas représenter a été écrit «&#xa0;?&#xa0;».</numerusform>
            <numerusform>%n caractères que %1 ne peut pas représenter ont été écrits «&#xa0;?&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that %1 cannot hold were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n caractère que %1 ne peut pas représenter a été écrit «&#xa0;?&#xa0;».</numerusform>
            <numerusform>%n caractères que %1 ne peut pas représenter ont été écrits «&#xa0;?&#xa0;».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MealMasterReader</name>
    <message>
        <source>This file is not in MealMaster Export File format.</source>
        <translation>Ce fichier n&apos;est pas au format d&apos;exportation MealMaster.</translation>
    </message>
    <message>
        <source>The recipe header has no title line; the line is shorter than its label.</source>
        <translation>L’en-tête de la recette n’a pas de ligne de titre ; la ligne est plus courte que son libellé.</translation>
    </message>
    <message>
        <source>The recipe header has no categories line; the line is shorter than its label.</source>
        <translation>L’en-tête de la recette n’a pas de ligne de catégories ; la ligne est plus courte que son libellé.</translation>
    </message>
    <message>
        <source>The recipe header has no servings line; the line is shorter than its label.</source>
        <translation>L’en-tête de la recette n’a pas de ligne de portions ; la ligne est plus courte que son libellé.</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Type mismatch: the stored option &quot;%1&quot; is not a number.</source>
        <translation>Types incompatibles&#xa0;: l&apos;option enregistrée «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Remove extra spaces from recipes when saving</source>
        <translation>Supprimer les espaces en trop dans les recettes à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete recipes after transfer to another Quelbo Recipe File</source>
        <translation>Supprimer les recettes après transfert vers un autre livre de recettes Quelbo</translation>
    </message>
    <message>
        <source>Confirm deletes after transfer</source>
        <translation>Confirmer les suppressions après transfert</translation>
    </message>
    <message>
        <source>Create backup files</source>
        <translation>Créer des copies de sauvegarde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OtmReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>L&apos;importation est terminée.</translation>
    </message>
    <message>
        <source>%1 is not a Cookworks / On the Menu file: it has no table &apos;%2&apos;.</source>
        <translation>%1 n&apos;est pas un fichier Cookworks / On the Menu&#xa0;: il n&apos;a pas de table «&#xa0;%2&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe came from a cookbook without a usable title; it is stored without a chapter.</source>
        <translation>
            <numerusform>%n recette provenait d’un livre sans titre utilisable ; elle est enregistrée sans chapitre.</numerusform>
            <numerusform>%n recettes provenaient de livres sans titre utilisable ; elles sont enregistrées sans chapitre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes came from cookbooks without a usable title; they are stored without a chapter.</source>
        <translation>
            <numerusform>%n recette provenait d’un livre sans titre utilisable ; elle est enregistrée sans chapitre.</numerusform>
            <numerusform>%n recettes provenaient de livres sans titre utilisable ; elles sont enregistrées sans chapitre.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recipe has no ingredient rows in the source file; its directions are stored without them.</source>
        <translation>La recette n’a pas de lignes d’ingrédients dans le fichier source ; ses instructions sont enregistrées sans elles.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Path/File access error: &apos;%1&apos; cannot be written (%2).</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: «&#xa0;%1&#xa0;» ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. What was stored before stays stored; make room on the disk and try again.</source>
        <translation>Le disque est plein&#xa0;: %1 n&apos;a pas pu être écrit. Ce qui était enregistré avant le reste&#xa0;; faites de la place sur le disque et réessayez.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>le livre de recettes</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>%1 already exists. Do you want to overwrite it? All that it holds now (%2) is replaced.</source>
        <translation>%1 existe déjà. Voulez-vous l&apos;écraser&#xa0;? Tout ce qu&apos;il contient maintenant (%2) sera remplacé.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page %d</source>
        <translation>Page %d</translation>
    </message>
</context>
<context>
    <name>PageRange</name>
    <message>
        <source>Overflow: %1 copies are more than can be printed.</source>
        <translation>Dépassement de capacité&#xa0;: %1 exemplaires, c&apos;est plus que ce qui peut être imprimé.</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>Path/File access error: the PDF file &quot;%1&quot; cannot be written.</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: le fichier PDF «&#xa0;%1&#xa0;» ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Copying and Exporting Preferences</source>
        <translation>Préférences de copie et d&apos;exportation</translation>
    </message>
    <message>
        <source>If &quot;Source&quot; field is empty, use this name as the source:</source>
        <translation>Si le champ «&#xa0;Source&#xa0;» est vide, prendre ce nom comme source&#xa0;:</translation>
    </message>
    <message>
        <source>Include the following fields:</source>
        <translation>Inclure les champs suivants&#xa0;:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nom de la recette</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Recette </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Date de dernière modification</translation>
    </message>
    <message>
        <source>Include chapter names </source>
        <translation>Inclure les noms de chapitre </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Separate recipes with this text:</source>
        <translation>Séparer les recettes par ce texte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Processing recipe %1 of %2</source>
        <translation>Traitement de la recette %1 sur %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Printing recipe %1 of %2</source>
        <translation>Impression de la recette %1 sur %2</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Impression rapide</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Aperçu avant impression&#xa0;: page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>Invalid property value: the %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>Valeur de propriété non valide&#xa0;: %1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre de %3 à %4.</translation>
    </message>
    <message>
        <source>line spacing</source>
        <translation>l&apos;interligne</translation>
    </message>
    <message>
        <source>number of columns</source>
        <translation>le nombre de colonnes</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>la marge gauche</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>la marge droite</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>la marge du haut</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>la marge du bas</translation>
    </message>
    <message>
        <source>Invalid operation: no document has been started.</source>
        <translation>Opération non valide&#xa0;: aucun document n&apos;a été commencé.</translation>
    </message>
    <message>
        <source>Invalid operation: there is no printer to print to.</source>
        <translation>Opération non valide&#xa0;: il n&apos;y a aucune imprimante où imprimer.</translation>
    </message>
</context>
<context>
    <name>PrintFont</name>
    <message>
        <source>Invalid property value: the font %1 &quot;%2&quot; is not valid.</source>
        <translation>Valeur de propriété non valide&#xa0;: %1 de police «&#xa0;%2&#xa0;» n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>le nom</translation>
    </message>
    <message>
        <source>size</source>
        <translation>la taille</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>le réglage gras</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>le réglage italique</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>le réglage souligné</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Print all pages</source>
        <translation>Imprimer toutes les pages</translation>
    </message>
    <message>
        <source>Print pages</source>
        <translation>Imprimer les pages</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Nombre d&apos;exemplaires&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
</context>
<context>
    <name>PrintSetupForm</name>
    <message>
        <source>Print </source>
        <translation>Imprimer </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Keep recipes together on page</source>
        <translation>Ne pas couper les recettes entre deux pages</translation>
    </message>
    <message>
        <source>Print page numbers </source>
        <translation>Imprimer les numéros de page </translation>
    </message>
    <message>
        <source>Print chapter name on each page</source>
        <translation>Imprimer le nom du chapitre sur chaque page</translation>
    </message>
    <message>
        <source>Print to index card</source>
        <translation>Imprimer sur fiche</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Select fields for printing:</source>
        <translation>Champs à imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nom de la recette</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Recette </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Date de dernière modification</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer de police</translation>
    </message>
    <message>
        <source>Recipe Font</source>
        <translation>Police de la recette</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Impression rapide</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: l&apos;imprimante «&#xa0;%1&#xa0;» ne peut pas imprimer.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer refused a new page.</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: l&apos;imprimante a refusé une nouvelle page.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer did not take the pages.</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique&#xa0;: l&apos;imprimante n&apos;a pas pris les pages.</translation>
    </message>
</context>
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>No printer is installed: save the pages as a PDF file</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;: enregistrez les pages dans un fichier PDF</translation>
    </message>
    <message>
        <source>The pages were saved in the PDF file %1.</source>
        <translation>Les pages ont été enregistrées dans le fichier PDF %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>ProgressSink</name>
    <message>
        <source>Importing file. %1% complete.</source>
        <translation>Importation du fichier. %1 % effectués.</translation>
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
        <translation>Erreur de syntaxe dans l&apos;expression de requête «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QueryTranslator</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;: %2.</source>
        <translation>Erreur de syntaxe dans l&apos;expression de requête «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a LIKE pattern is too long (at most %1 characters)</source>
        <translation>un motif LIKE est trop long (%1 caractères au plus)</translation>
    </message>
    <message>
        <source>Syntax error in date in query expression &apos;%1&apos;.</source>
        <translation>Erreur de syntaxe de date dans l&apos;expression de requête «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;.</source>
        <translation>Type de données incompatible dans l&apos;expression du critère «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Trop peu de paramètres. 1 attendu. (La table «&#xa0;%1&#xa0;» n&apos;a pas de champ «&#xa0;%2&#xa0;».)</translation>
    </message>
    <message>
        <source>it is too long (at most %1 characters)</source>
        <translation>elle est trop longue (%1 caractères au plus)</translation>
    </message>
    <message>
        <source>it nests too deeply (parentheses at most %1 levels deep)</source>
        <translation>elle est trop imbriquée (parenthèses sur %1 niveaux au plus)</translation>
    </message>
    <message>
        <source>it has too many terms (at most %1 comparisons, of which at most %2 with LIKE)</source>
        <translation>elle a trop de termes (%1 comparaisons au plus, dont %2 avec LIKE au plus)</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>Enter a name for the recipe just entered</source>
        <translation>Saisissez un nom pour la recette que vous venez d&apos;entrer</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Enregistrer la recette</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation>Saisissez un nom pour le chapitre.</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; is no longer in the cookbook: another program deleted or moved it after it was shown, so your changes could not be stored in it. Do you want to store it as a new recipe?</source>
        <translation>La recette «&#xa0;%1&#xa0;» n&apos;est plus dans le livre&#xa0;: un autre programme l&apos;a supprimée ou déplacée après son affichage, vos modifications n&apos;ont donc pas pu y être enregistrées. Voulez-vous l&apos;enregistrer comme nouvelle recette&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the recipe &apos;%1&apos;? It goes to the trash.</source>
        <translation>Supprimer la recette «&#xa0;%1&#xa0;»&#xa0;? Elle ira dans la corbeille.</translation>
    </message>
    <message>
        <source>The recipe name</source>
        <translation>Le nom de la recette</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Shorten it to store the recipe.</source>
        <translation>Raccourcissez-le pour enregistrer la recette.</translation>
    </message>
    <message>
        <source>Shorten them to store the recipe.</source>
        <translation>Raccourcissez-les pour enregistrer la recette.</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>Source: </source>
        <translation>Source&#xa0;: </translation>
    </message>
    <message>
        <source>Servings: </source>
        <translation>Portions&#xa0;: </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notes&#xa0;: </translation>
    </message>
    <message>
        <source>Last Modified: </source>
        <translation>Dernière modification&#xa0;: </translation>
    </message>
    <message>
        <source>Chapter: </source>
        <translation>Chapitre&#xa0;: </translation>
    </message>
</context>
<context>
    <name>RecipeTrash</name>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>Le dossier de la corbeille %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recipes cannot be kept in the trash of deleted recipes:
%1

Delete them without keeping a copy?</source>
        <translation>Les recettes ne peuvent pas être gardées dans la corbeille&#xa0;:
%1

Les supprimer sans en garder de copie&#xa0;?</translation>
    </message>
    <message>
        <source>The trash file &apos;%1&apos; is a symbolic link. Deleted recipes are kept only in a file of the trash&apos;s own, so the link is not followed; remove it and try again.</source>
        <translation>Le fichier de la corbeille «&#xa0;%1&#xa0;» est un lien symbolique. Les recettes supprimées ne sont gardées que dans un fichier propre à la corbeille, le lien n&apos;est donc pas suivi&#xa0;; supprimez-le et réessayez.</translation>
    </message>
    <message>
        <source>The trash of &apos;%1&apos; (%2) is damaged: %3</source>
        <translation>La corbeille de « %1 » (%2) est endommagée : %3</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Data type conversion error. (&apos;%1&apos; does not fit field &apos;%2&apos;.)</source>
        <translation>Erreur de conversion de type de données. («&#xa0;%1&#xa0;» ne convient pas au champ «&#xa0;%2&#xa0;».)</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (The file &apos;%1&apos; is read-only.)</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule. (Le fichier «&#xa0;%1&#xa0;» est en lecture seule.)</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated. (&apos;%1&apos; is numbered by the database.)</source>
        <translation>Le champ ne peut pas être mis à jour. («&#xa0;%1&#xa0;» est numéroté par la base de données.)</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has used up its record numbers (the highest is %2); no more rows can be added to &apos;%3&apos;.</source>
        <translation>La table «&#xa0;%1&#xa0;» a épuisé ses numéros d&apos;enregistrement (le plus haut est %2)&#xa0;; aucune ligne ne peut plus être ajoutée à «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source> (Field &apos;%1.%2&apos; holds at most %3 characters.)</source>
        <translation> (Le champ «&#xa0;%1.%2&#xa0;» contient au plus %3 caractères.)</translation>
    </message>
    <message>
        <source>Field &apos;%1.%2&apos; cannot be a zero-length string.</source>
        <translation>Le champ «&#xa0;%1.%2&#xa0;» ne peut pas être une chaîne vide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un index de cette table.</translation>
    </message>
</context>
<context>
    <name>ReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>with</source>
        <translation>par</translation>
    </message>
    <message>
        <source>Special characters:</source>
        <translation>Caractères spéciaux&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>carriage return + linefeed (^r)</source>
        <translation>retour chariot + saut de ligne (^r)</translation>
    </message>
    <message>
        <source>tab (^t)</source>
        <translation>tabulation (^t)</translation>
    </message>
    <message>
        <source>carriage return only (^c)</source>
        <translation>retour chariot seul (^c)</translation>
    </message>
    <message>
        <source>linefeed only (^l)</source>
        <translation>saut de ligne seul (^l)</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Viewing search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
</context>
<context>
    <name>SelectRecipeForm</name>
    <message>
        <source>Select recipes with these keywords in the recipe body</source>
        <translation>Recettes avec ces mots dans le texte de la recette</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the title</source>
        <translation>Recettes avec ces mots dans le titre</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the source</source>
        <translation>Recettes avec ces mots dans la source</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the notes</source>
        <translation>Recettes avec ces mots dans les notes</translation>
    </message>
    <message>
        <source>Select Recipes</source>
        <translation>Rechercher des recettes</translation>
    </message>
    <message>
        <source>Select recipes from which chapters</source>
        <translation>Recettes de quels chapitres</translation>
    </message>
    <message>
        <source>All chapters</source>
        <translation>Tous les chapitres</translation>
    </message>
    <message>
        <source>Selected chapters</source>
        <translation>Chapitres choisis</translation>
    </message>
    <message>
        <source>Select recipes which were last modified</source>
        <translation>Recettes modifiées pour la dernière fois</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>À n&apos;importe quelle date</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre le</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et le</translation>
    </message>
    <message>
        <source>Sort by recipe name</source>
        <translation>Trier par nom de recette</translation>
    </message>
    <message>
        <source>Sort by entry order</source>
        <translation>Trier par ordre de saisie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>any</source>
        <translation>au moins un</translation>
    </message>
    <message>
        <source>Please enter two valid dates for recipe date selection.</source>
        <translation>Veuillez saisir deux dates valides pour choisir les recettes par date.</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Date de fin</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be written to %1</source>
        <translation>Les réglages n&apos;ont pas pu être écrits dans %1</translation>
    </message>
</context>
<context>
    <name>SourceLineReader</name>
    <message>
        <source>The character set %1 is not available.</source>
        <translation>Le jeu de caractères %1 n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>The cookbook %1 needs recovery from its journal &apos;%2&apos;, left by a program that ended while writing to it, but its folder &apos;%3&apos; is read-only. Make the folder writable (or copy the cookbook with its journal into one that is) and open it again.</source>
        <translation>Le livre de recettes %1 doit être récupéré depuis son journal «&#xa0;%2&#xa0;», laissé par un programme qui s&apos;est arrêté en pleine écriture, mais son dossier «&#xa0;%3&#xa0;» est en lecture seule. Rendez le dossier accessible en écriture (ou copiez le livre avec son journal dans un dossier qui l&apos;est) et ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>The cookbook %1 is in use by another program. Try again when it has finished.</source>
        <translation>Le livre de recettes %1 est utilisé par un autre programme. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>System resource exceeded: out of memory.</source>
        <translation>Ressources système dépassées&#xa0;: mémoire insuffisante.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>le livre de recettes</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A recipe in %1 holds a text larger than %2 MB, the most this program reads or stores in one recipe.</source>
        <translation>Une recette de %1 contient un texte de plus de %2 Mo, le maximum que ce programme lit ou enregistre dans une recette.</translation>
    </message>
    <message>
        <source>The cookbook %1 cannot be changed: beside it, where its journal is written, &apos;%2&apos; is a symbolic link, which the program does not write through. Remove or rename the link and try again.</source>
        <translation>Le livre de recettes %1 ne peut pas être modifié&#xa0;: à côté de lui, là où s&apos;écrit son journal, «&#xa0;%2&#xa0;» est un lien symbolique, que le programme ne suit pas pour écrire. Supprimez ou renommez le lien et réessayez.</translation>
    </message>
    <message>
        <source>The cookbook %1 is damaged: a part of it cannot be read. Use a backup copy of the file.</source>
        <translation>Le livre de recettes %1 est endommagé : une partie ne peut pas être lue. Utilisez une copie de sauvegarde du fichier.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>%1: cannot write standard output: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire sur la sortie standard&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Keeps a home cookbook.</source>
        <translation>Tient un livre de recettes à la maison.</translation>
    </message>
    <message>
        <source>A cookbook (.qcb) to open at start, as File &gt; Open opens it (also a Meal-Master or MasterCook file, for the import).</source>
        <translation>Un livre de recettes (.qcb) à ouvrir au démarrage, comme avec Fichier &gt; Ouvrir (ou un fichier Meal-Master ou MasterCook, pour l&apos;importation).</translation>
    </message>
    <message>
        <source>standard input (-) cannot be opened; write ./- for a file named -</source>
        <translation>l&apos;entrée standard (-) ne peut pas être ouverte&#xa0;; écrivez ./- pour un fichier nommé -</translation>
    </message>
    <message>
        <source>Try &apos;quelbo --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;quelbo --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>one file at a time, not %1</source>
        <translation>un seul fichier à la fois, pas %1</translation>
    </message>
</context>
<context>
    <name>StoreImportSink</name>
    <message>
        <source>No cookbook is open to import into.</source>
        <translation>Aucun livre de recettes n&apos;est ouvert pour y importer.</translation>
    </message>
    <message>
        <source>The import has stopped: nothing more is stored.</source>
        <translation>L&apos;importation s&apos;est arrêtée&#xa0;: plus rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>The recipe has no title (its title is Null) and cannot be stored.</source>
        <translation>La recette n&apos;a pas de titre (son titre est Null) et ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>%1 The import has stopped; %3 of its recipes are stored in %2, the rest were not stored.</source>
        <translation>%1 L&apos;importation s&apos;est arrêtée&#xa0;; %3 de ses recettes sont enregistrées dans %2, les autres non.</translation>
    </message>
</context>
<context>
    <name>TableInfo</name>
    <message>
        <source>Item not found in this collection. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Élément introuvable dans cette collection. (La table «&#xa0;%1&#xa0;» n&apos;a pas de champ «&#xa0;%2&#xa0;».)</translation>
    </message>
</context>
<context>
    <name>TextRecipeReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>L&apos;importation est terminée.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>The recipe body that begins at line %1 is larger than %2 and was not stored; its end line may be missing.</source>
        <translation>Le texte de recette qui commence à la ligne %1 dépasse %2 et n&apos;a pas été enregistré&#xa0;; il lui manque peut-être sa ligne de fin.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file ends in the middle of a recipe; its last lines are missing.</source>
        <translation>Le fichier se termine au milieu d’une recette ; ses dernières lignes manquent.</translation>
    </message>
</context>
<context>
    <name>TextRewrite</name>
    <message>
        <source>Please select the text area which the carriage returns will be removed from.</source>
        <translation>Veuillez sélectionner le texte dont les retours à la ligne doivent être supprimés.</translation>
    </message>
    <message>
        <source>Remove carriage returns from the highlighted area?</source>
        <translation>Supprimer les retours à la ligne du texte sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TwoSidedCards</name>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the front side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Quand l&apos;imprimante est prête à imprimer la face %1 sur %2, insérez la fiche %3 numéro %4 dans l&apos;imprimante et choisissez OK. Placez la fiche de façon que le recto soit imprimé. La fiche doit entrer dans l&apos;imprimante par son petit côté.</translation>
    </message>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the back side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Quand l&apos;imprimante est prête à imprimer la face %1 sur %2, insérez la fiche %3 numéro %4 dans l&apos;imprimante et choisissez OK. Placez la fiche de façon que le verso soit imprimé. La fiche doit entrer dans l&apos;imprimante par son petit côté.</translation>
    </message>
    <message>
        <source>Side %1 print cancelled by operator.</source>
        <translation>Impression de la face %1 annulée.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the front of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>La face %1 sur %2 est le recto de la fiche %3 numéro %4. Choisissez OK pour la mettre sur la page suivante du fichier PDF, ou Annuler pour la laisser de côté.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the back of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>La face %1 sur %2 est le verso de la fiche %3 numéro %4. Choisissez OK pour la mettre sur la page suivante du fichier PDF, ou Annuler pour la laisser de côté.</translation>
    </message>
    <message>
        <source>Side %1 was left out of the PDF file.</source>
        <translation>La face %1 a été laissée hors du fichier PDF.</translation>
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
        <translation>Chapitre&#xa0;:</translation>
    </message>
    <message>
        <source>Return to Cookbook View</source>
        <translation>Retour au livre</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Recettes&#xa0;:</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Recipe &amp;File</source>
        <translation>&amp;Tout le livre</translation>
    </message>
    <message>
        <source>&amp;Chapter</source>
        <translation>&amp;Chapitre</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Recette</translation>
    </message>
    <message>
        <source>&amp;Search Results</source>
        <translation>Ré&amp;sultats de la recherche</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Config&amp;uration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>I&amp;mprimer</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>&amp;Journal des erreurs</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>Re&amp;mplacer</translation>
    </message>
    <message>
        <source>&amp;Remove Carriage Returns</source>
        <translation>Supprimer les &amp;retours à la ligne</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Chapitres</translation>
    </message>
    <message>
        <source>&amp;Change Name</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>R&amp;ecettes</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Change Chapter</source>
        <translation>&amp;Changer de chapitre</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Enter Search Criteria</source>
        <translation>&amp;Saisir les critères de recherche</translation>
    </message>
    <message>
        <source>&amp;View Search Results</source>
        <translation>&amp;Afficher les résultats de la recherche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Premiers pas</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Assistance &amp;technique</translation>
    </message>
    <message>
        <source>&amp;About Quelbo Recipe File</source>
        <translation>À pr&amp;opos de Quelbo Recipe File</translation>
    </message>
    <message>
        <source>The changes to the recipe &apos;%1&apos; could not be stored. Exit anyway and lose them?</source>
        <translation>Les modifications de la recette «&#xa0;%1&#xa0;» n&apos;ont pas pu être enregistrées. Quitter quand même et les perdre&#xa0;?</translation>
    </message>
    <message>
        <source>New Cookbook…</source>
        <translation>Nouveau livre de recettes…</translation>
    </message>
    <message>
        <source>Open Cookbook…</source>
        <translation>Ouvrir un livre de recettes…</translation>
    </message>
    <message>
        <source>Import Recipes…</source>
        <translation>Importer des recettes…</translation>
    </message>
    <message>
        <source>%1 — Quelbo Recipe File</source>
        <translation>%1 — Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>Import from &amp;Web Address…</source>
        <translation>Importer depuis une adresse &amp;web…</translation>
    </message>
    <message>
        <source>Open Recen&amp;t</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Deleted Recipes…</source>
        <translation>Recettes &amp;supprimées…</translation>
    </message>
    <message>
        <source>Program &amp;Options</source>
        <translation>Options du &amp;programme</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>The page %1 could not be fetched: %2.</source>
        <translation>La page %1 n&apos;a pas pu être téléchargée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a web address; an address begins with http:// or https://.</source>
        <translation>%1 n&apos;est pas une adresse web&#xa0;; une adresse commence par http:// ou https://.</translation>
    </message>
    <message>
        <source>The page %1 could not be fetched: no temporary file could be made (%2).</source>
        <translation>La page %1 n&apos;a pas pu être téléchargée&#xa0;: impossible de créer un fichier temporaire (%2).</translation>
    </message>
    <message>
        <source>it did not arrive within %1 seconds</source>
        <translation>elle n&apos;est pas arrivée en %1 secondes</translation>
    </message>
    <message>
        <source>it is not a web page but %1</source>
        <translation>ce n&apos;est pas une page web mais %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>elle dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it could not be written to a temporary file (%1)</source>
        <translation>elle n&apos;a pas pu être écrite dans un fichier temporaire (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>it was sent on more than %1 times (a redirect loop)</source>
        <translation>elle a été redirigée plus de %1 fois (une boucle de redirection)</translation>
    </message>
    <message>
        <source>it was sent on from a secure to an insecure address</source>
        <translation>elle a été redirigée d&apos;une adresse sécurisée vers une adresse non sécurisée</translation>
    </message>
    <message>
        <source>the secure connection was refused (%1)</source>
        <translation>la connexion sécurisée a été refusée (%1)</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>the server gave no answer (%1)</source>
        <translation>le serveur n&apos;a pas répondu (%1)</translation>
    </message>
</context>
<context>
    <name>WebPageReader</name>
    <message>
        <source>%1 holds no recipe in a form this program reads (schema.org Recipe data).</source>
        <translation>%1 ne contient aucune recette sous une forme que ce programme sait lire (données Recipe de schema.org).</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>L&apos;importation est terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes from %1.</source>
        <translation>
            <numerusform>%n recette de %1.</numerusform>
            <numerusform>%n recettes de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages without a recipe: %1.</source>
        <translation>
            <numerusform>%n page sans recette&#xa0;: %1.</numerusform>
            <numerusform>%n pages sans recette&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n recette avait un champ trop long pour le livre de recettes&#xa0;; il a été raccourci.</numerusform>
            <numerusform>%n recettes avaient un champ trop long pour le livre de recettes&#xa0;; il a été raccourci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe from %1.</source>
        <translation>
            <numerusform>%n recette de %1.</numerusform>
            <numerusform>%n recettes de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page without a recipe: %1.</source>
        <translation>
            <numerusform>%n page sans recette&#xa0;: %1.</numerusform>
            <numerusform>%n pages sans recette&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n recette avait un champ trop long pour le livre de recettes&#xa0;; il a été raccourci.</numerusform>
            <numerusform>%n recettes avaient un champ trop long pour le livre de recettes&#xa0;; il a été raccourci.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRecipeRecord</name>
    <message>
        <source>Prep %1</source>
        <translation>Préparation %1</translation>
    </message>
    <message>
        <source>cook %1</source>
        <translation>cuisson %1</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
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
        <translation>Recette</translation>
    </message>
    <message>
        <source>Cuisine: %1</source>
        <translation>Cuisine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Mots-clés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. %2</source>
        <translation>Format de base de données non reconnu «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Permission refusée&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Chemin introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permission denied: the folder &apos;%1&apos; cannot be written, so &apos;%2&apos; cannot be made there.</source>
        <translation>Permission refusée&#xa0;: le dossier «&#xa0;%1&#xa0;» n&apos;est pas accessible en écriture, «&#xa0;%2&#xa0;» ne peut donc pas y être créé.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file &apos;%1&apos;. You need permission to view its data.</source>
        <translation>Le moteur de base de données n&apos;a pas pu ouvrir le fichier «&#xa0;%1&#xa0;». Vous n&apos;avez pas la permission d&apos;en voir les données.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not a database file.</source>
        <translation>Le fichier n&apos;est pas un fichier de base de données.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be written, so the cookbook &apos;%2&apos; in it is read-only.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;est pas accessible en écriture, le livre de recettes «&#xa0;%2&#xa0;» qu&apos;il contient est donc en lecture seule.</translation>
    </message>
    <message>
        <source>The file is damaged or not a database.</source>
        <translation>Le fichier est endommagé ou n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file &apos;%1&apos;.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
</context>
</TS>
