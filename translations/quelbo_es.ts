<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quelbo Recipe File</source>
        <translation>Acerca de Quelbo Recipe File</translation>
    </message>
    <message>
        <source>Quelbo Recipe File</source>
        <translation>Quelbo Recipe File</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1 for %2 %3-bit</source>
        <translation>Versión %1 para %2 de %3 bits</translation>
    </message>
    <message>
        <source>Copyright © 2026‧ the Quelbo Recipe File developers.
Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law.
The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Copyright © 2026‧ los desarrolladores de Quelbo Recipe File.
Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior: puede compartirlo y modificarlo según sus términos. Se ofrece SIN NINGUNA GARANTÍA, en la medida en que lo permita la ley.
La licencia está en https://www.gnu.org/licenses/gpl-3.0.html y, en Debian, en /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>Report problems to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (see Help &gt; Technical Support for what to send). Home page: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Comunique los problemas a &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; (en Ayuda &gt; Soporte técnico se explica qué enviar). Página web: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>BackupCopy</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Error de acceso a ruta o archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Error de E/S del dispositivo: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1; try &apos;%2 --help&apos;</source>
        <translation>%1; consulte «%2 --help»</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;</source>
        <translation>%1 desconocido: «%2»</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Error de acceso a ruta o archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Error de E/S del dispositivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Error de E/S del dispositivo: %1</translation>
    </message>
    <message>
        <source>%1 already exists; give --overwrite to replace it</source>
        <translation>%1 ya existe; añada --overwrite para reemplazarlo</translation>
    </message>
    <message>
        <source>give the type of %1 with --type</source>
        <translation>indique el tipo de %1 con --type</translation>
    </message>
    <message>
        <source>%1 and %2 added.</source>
        <translation>%1 y %2 añadidos.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message>
        <source>give one of --text, --clipboard-text, --cookbook or --mealmaster</source>
        <translation>indique una de las opciones --text, --clipboard-text, --cookbook o --mealmaster</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>indique solo una de las opciones %1</translation>
    </message>
    <message>
        <source>--delete-after goes with --cookbook only</source>
        <translation>--delete-after solo va con --cookbook</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--encoding goes with --mealmaster only</source>
        <translation>--encoding solo va con --mealmaster</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe written</source>
        <translation>
            <numerusform>%n receta escrita</numerusform>
            <numerusform>%n recetas escritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes written</source>
        <translation>
            <numerusform>%n receta escrita</numerusform>
            <numerusform>%n recetas escritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n carácter escrito como «?»</numerusform>
            <numerusform>%n caracteres escritos como «?»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters written as &quot;?&quot;</source>
        <translation>
            <numerusform>%n carácter escrito como «?»</numerusform>
            <numerusform>%n caracteres escritos como «?»</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the ID of a recipe in the trash (see trash BOOK)</source>
        <translation>«%1» no es el ID de ninguna receta de la papelera (vea trash BOOK)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe restored.</source>
        <translation>
            <numerusform>%n receta restaurada.</numerusform>
            <numerusform>%n recetas restauradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes restored.</source>
        <translation>
            <numerusform>%n receta restaurada.</numerusform>
            <numerusform>%n recetas restauradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the IDs are not in the trash of %2</source>
        <translation>%1 de los ID no están en la papelera de %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>several sources are read for the type html only</source>
        <translation>solo se leen varias fuentes para el tipo html</translation>
    </message>
    <message>
        <source>standard input (-) is read for the text types mxp, mmf and html only</source>
        <translation>la entrada estándar (-) solo se lee para los tipos de texto mxp, mmf y html</translation>
    </message>
</context>
<context>
    <name>BatchPrint</name>
    <message>
        <source>give the PDF file with --pdf</source>
        <translation>indique el archivo PDF con --pdf</translation>
    </message>
    <message>
        <source>--cards goes with --scope recipe:ID only</source>
        <translation>--cards solo va con --scope recipe:ID</translation>
    </message>
</context>
<context>
    <name>BatchPrintLauncher</name>
    <message>
        <source>The print helper %1 cannot be started: %2</source>
        <translation>No se puede iniciar el programa auxiliar de impresión %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchSteps</name>
    <message>
        <source>give the selection with --scope</source>
        <translation>indique la selección con --scope</translation>
    </message>
    <message>
        <source>the ID %1 in --scope %2 is out of range (IDs go up to %3)</source>
        <translation>el ID %1 de --scope %2 está fuera de rango (los ID llegan hasta %3)</translation>
    </message>
    <message>
        <source>the selection holds no recipes; nothing was written</source>
        <translation>la selección no contiene recetas; no se ha escrito nada</translation>
    </message>
    <message>
        <source>a cookbook cannot be standard input or output (-); write ./- for a file named -</source>
        <translation>un recetario no puede ser la entrada ni la salida estándar (-); escriba ./- para un archivo llamado -</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Error de acceso a ruta o archivo: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>BatchTool</name>
    <message>
        <source>What is taken: file (the whole cookbook), chapter:ID, recipe:ID or query:&quot;QUERY TEXT&quot; (see quelbo-batch query --help).</source>
        <translation>Lo que se toma: file (todo el recetario), chapter:ID, recipe:ID o query:&quot;TEXTO DE CONSULTA&quot; (vea quelbo-batch query --help).</translation>
    </message>
    <message>
        <source>Creates an empty cookbook.</source>
        <translation>Crea un recetario vacío.</translation>
    </message>
    <message>
        <source>Creates the empty cookbook BOOK. An existing BOOK is kept (exit 1) unless --overwrite is given.</source>
        <translation>Crea el recetario vacío BOOK. Un BOOK existente se conserva (código de salida 1), salvo con --overwrite.</translation>
    </message>
    <message>
        <source>Replaces an existing BOOK by an empty cookbook.</source>
        <translation>Reemplaza un BOOK existente por un recetario vacío.</translation>
    </message>
    <message>
        <source>Prints a cookbook&apos;s chapters and recipes as JSON.</source>
        <translation>Muestra los capítulos y las recetas de un recetario en JSON.</translation>
    </message>
    <message>
        <source>Prints the chapters and recipes of BOOK as one JSON object {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}, rows in key order, fields in table order, Null as null, texts exactly as stored.</source>
        <translation>Muestra los capítulos y las recetas de BOOK como un solo objeto JSON {&quot;chapters&quot;:[...],&quot;recipes&quot;:[...]}: filas en orden de clave, campos en el orden de la tabla, Null como null, textos tal como están guardados.</translation>
    </message>
    <message>
        <source>Imports the recipes of a file into a cookbook.</source>
        <translation>Importa las recetas de un archivo a un recetario.</translation>
    </message>
    <message>
        <source>The character set of a text file: auto (found in the file, the default), utf-8, windows-1252 or ibm437.</source>
        <translation>El juego de caracteres de un archivo de texto: auto (detectado en el archivo, el predeterminado), utf-8, windows-1252 o ibm437.</translation>
    </message>
    <message>
        <source>Reduces runs of spaces, as the import&apos;s option does.</source>
        <translation>Reduce los espacios repetidos, como la opción de la importación.</translation>
    </message>
    <message>
        <source>After a failure the import goes on (continue, the default) or ends (stop).</source>
        <translation>Tras un error, la importación sigue (continue, el predeterminado) o termina (stop).</translation>
    </message>
    <message>
        <source>Prints the rows of a query text as JSON lines.</source>
        <translation>Muestra las filas de un texto de consulta como líneas JSON.</translation>
    </message>
    <message>
        <source>Runs the query text QUERY on BOOK and prints each row as a JSON object, one per line, in the query&apos;s order.

QUERY is the program&apos;s query dialect, the one its search writes, not SQL at large: SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]]. A condition compares fields and values with =, &lt;&gt;, &lt;, &gt;, &lt;= and &gt;=, LIKE &apos;pattern&apos; and BETWEEN low AND high (both bounds included, in either order), joined by AND, OR, NOT and parentheses. Texts are in single or double quotes; comparing, LIKE and ORDER BY ignore case and accents.

LIKE takes the wildcards of Access: * for any run of characters and ? for any one character. # is not the any-digit wildcard here, and every other character stands for itself: % and _ are no wildcards, so LIKE &apos;%dip%&apos; looks for names with percent signs in them and, finding none, prints nothing with exit status 0. Write LIKE &apos;*dip*&apos;.

A date goes between # signs. #2026-12-31# reads the same in every locale; #12/31/2026# and the other short forms are read in the order of the locale&apos;s short date (LC_TIME, LANG), so #12/31/2026# only where the locale puts the month first.

Everything else (other statements, a list of fields, functions, joins, DESC, more than two ORDER BY fields) is refused with 3075, a field the table lacks with 3061, a table the cookbook lacks with 3078; a text of more than 10,000 comparisons (1,000 with LIKE), a LIKE pattern of more than 1,000 characters or a text of more than a million characters is refused at once. For general SQL, open the cookbook with sqlite3: sqlite3 BOOK.qcb.</source>
        <translation>Ejecuta el texto de consulta QUERY sobre BOOK y muestra cada fila como un objeto JSON, uno por línea, en el orden de la consulta.

QUERY es el dialecto de consulta del programa, el que escribe su búsqueda, no SQL en general: SELECT * FROM tabla [WHERE condición] [ORDER BY campo [ASC] [, campo [ASC]]]. Una condición compara campos y valores con =, &lt;&gt;, &lt;, &gt;, &lt;= y &gt;=, LIKE &apos;patrón&apos; y BETWEEN mínimo AND máximo (ambos límites incluidos, en cualquier orden), unidos con AND, OR, NOT y paréntesis. Los textos van entre comillas simples o dobles; las comparaciones, LIKE y ORDER BY no distinguen mayúsculas ni acentos.

LIKE usa los comodines de Access: * para cualquier serie de caracteres y ? para un solo carácter. # no es aquí el comodín de los dígitos, y cualquier otro carácter vale por sí mismo: % y _ no son comodines, así que LIKE &apos;%dip%&apos; busca nombres con signos de porcentaje y, si no encuentra ninguno, no muestra nada, con código de salida 0. Escriba LIKE &apos;*dip*&apos;.

Una fecha va entre signos #. #2026-12-31# se lee igual en cualquier configuración regional; #12/31/2026# y las demás formas cortas se leen en el orden de la fecha corta de la configuración regional (LC_TIME, LANG), así que #12/31/2026# solo donde el mes va primero.

Todo lo demás (otras sentencias, una lista de campos, funciones, uniones, DESC, más de dos campos ORDER BY) se rechaza con 3075, un campo que la tabla no tiene con 3061, una tabla que el recetario no tiene con 3078; un texto de más de 10.000 comparaciones (1.000 con LIKE), un patrón LIKE de más de 1.000 caracteres o un texto de más de un millón de caracteres se rechaza de inmediato. Para SQL general, abra el recetario con sqlite3: sqlite3 BOOK.qcb.</translation>
    </message>
    <message>
        <source>Exports recipes as text, into another cookbook or to a Meal-Master file.</source>
        <translation>Exporta recetas como texto, a otro recetario o a un archivo Meal-Master.</translation>
    </message>
    <message>
        <source>Exports a selection of BOOK: the whole cookbook, one chapter, one recipe or the rows of a query text. The text follows the copying and exporting preferences of the settings store. An empty selection writes nothing and ends with exit status 1 (&quot;the selection holds no recipes&quot;), so that an older file is not taken for new output.</source>
        <translation>Exporta una selección de BOOK: todo el recetario, un capítulo, una receta o las filas de un texto de consulta. El texto sigue las preferencias de copia y exportación guardadas en la configuración. Una selección vacía no escribe nada y termina con código de salida 1 («la selección no contiene recetas»), para que un archivo antiguo no se tome por un resultado nuevo.</translation>
    </message>
    <message>
        <source>Writes the text file of File &gt; Export; - writes it to stdout.</source>
        <translation>Escribe el archivo de texto de Archivo &gt; Exportar; - lo escribe en stdout.</translation>
    </message>
    <message>
        <source>Writes the text a clipboard copy would hold, all parts joined; - writes it to stdout.</source>
        <translation>Escribe el texto que tendría una copia al portapapeles, con todas las partes juntas; - lo escribe en stdout.</translation>
    </message>
    <message>
        <source>The character set of --mealmaster: windows-1252 (the default), ibm437 or utf-8; a character it cannot hold is written as &quot;?&quot;.</source>
        <translation>El juego de caracteres de --mealmaster: windows-1252 (el predeterminado), ibm437 o utf-8; un carácter que no contenga se escribe como &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Then deletes the exported recipes from BOOK, if --confirm yes answers the question.</source>
        <translation>Después elimina de BOOK las recetas exportadas, si --confirm yes responde a la pregunta.</translation>
    </message>
    <message>
        <source>yes or no (the default): the answer to the question of --delete-after.</source>
        <translation>yes o no (el predeterminado): la respuesta a la pregunta de --delete-after.</translation>
    </message>
    <message>
        <source>Deleted recipes are kept in BOOK&apos;s trash first; when the trash cannot be written, nothing is deleted unless this option says to delete without a copy.</source>
        <translation>Las recetas eliminadas van primero a la papelera de BOOK; si no se puede escribir en la papelera, no se elimina nada, salvo que esta opción diga que se elimine sin copia.</translation>
    </message>
    <message>
        <source>Prints recipes into a PDF file.</source>
        <translation>Imprime recetas en un archivo PDF.</translation>
    </message>
    <message>
        <source>Lays a selection of BOOK out as Quick Print does, with the print settings of the settings store (check boxes, fonts, format and margins), writes the pages to OUT.pdf and prints the number of pages.</source>
        <translation>Compone una selección de BOOK como Impresión rápida, con los ajustes de impresión guardados (casillas, fuentes, formato y márgenes), escribe las páginas en OUT.pdf y muestra el número de páginas.</translation>
    </message>
    <message>
        <source>Prints index cards of that size (3x5, 4x6 or 5x8), both faces one page after the other; with --scope recipe:ID only.</source>
        <translation>Imprime fichas de ese tamaño (3x5, 4x6 o 5x8), las dos caras una página tras otra; solo con --scope recipe:ID.</translation>
    </message>
    <message>
        <source>The paper by its name (A4, Letter, Legal, ...); without it, the platform&apos;s default paper (Letter where the locale measures in inches, else A4).</source>
        <translation>El papel por su nombre (A4, Letter, Legal, ...); sin ella, el papel predeterminado del sistema (Letter donde se mide en pulgadas, si no A4).</translation>
    </message>
    <message>
        <source>Prints the recipes kept in a cookbook&apos;s trash as JSON lines.</source>
        <translation>Muestra como líneas JSON las recetas guardadas en la papelera de un recetario.</translation>
    </message>
    <message>
        <source>Prints the recipes kept in the trash of BOOK (deleted in the last 90 days), newest first, one JSON object per line: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, the time in UTC.</source>
        <translation>Muestra las recetas guardadas en la papelera de BOOK (eliminadas en los últimos 90 días), las más recientes primero, un objeto JSON por línea: {&quot;id&quot;:...,&quot;name&quot;:...,&quot;chapter&quot;:...,&quot;deletedOn&quot;:...}, la hora en UTC.</translation>
    </message>
    <message>
        <source>Puts recipes of a cookbook&apos;s trash back.</source>
        <translation>Devuelve al recetario recetas de su papelera.</translation>
    </message>
    <message>
        <source>Puts the recipes of BOOK&apos;s trash with these IDs (see trash) back into BOOK, each under the chapter of its chapter&apos;s name (added when missing), and takes them out of the trash. Prints the number restored; an ID not in the trash makes the exit code 1.</source>
        <translation>Devuelve a BOOK las recetas de su papelera con estos ID (vea trash), cada una al capítulo con el nombre de su capítulo (que se crea si falta), y las saca de la papelera. Muestra cuántas se han restaurado; un ID que no esté en la papelera da el código de salida 1.</translation>
    </message>
    <message>
        <source>usage: %1 COMMAND ARGUMENT... [OPTION...]
       %1 COMMAND --help
       %1 --help | --version

</source>
        <translation>uso: %1 ORDEN ARGUMENTO... [OPCIÓN...]
     %1 ORDEN --help
     %1 --help | --version

</translation>
    </message>
    <message>
        <source>Runs the procedures of Quelbo Recipe File without windows. Questions get the safe answer (No, Cancel) unless an option says otherwise. Messages go to stderr; a failure is one line, &quot;quelbo-batch: DESCRIPTION (NUMBER)&quot;, and the error log, when logging is on, keeps the full report. An option&apos;s value follows it as &quot;--option VALUE&quot; or &quot;--option=VALUE&quot;.</source>
        <translation>Ejecuta los procedimientos de Quelbo Recipe File sin ventanas. Las preguntas reciben la respuesta segura (No, Cancelar), salvo que una opción diga otra cosa. Los mensajes van a stderr; un error es una línea, &quot;quelbo-batch: DESCRIPCIÓN (NÚMERO)&quot;, y el registro de errores, si está activado, guarda el informe completo. El valor de una opción va tras ella: &quot;--opción VALOR&quot; o &quot;--opción=VALOR&quot;.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 a failure was reported, 2 wrong usage. Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.</source>
        <translation>Código de salida: 0 éxito, 1 se ha informado de un error, 2 uso incorrecto. Ejecute «%1 ORDEN --help» para ver las opciones de una orden.</translation>
    </message>
    <message>
        <source>usage: %1 %2 </source>
        <translation>uso: %1 %2 </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>Appends the recipes to another cookbook, created when missing (a file, not -).</source>
        <translation>Añade las recetas a otro recetario, que se crea si falta (un archivo, no -).</translation>
    </message>
    <message>
        <source>Writes a Meal-Master file that other recipe programs import, and prints the number of recipes written and of characters written as &quot;?&quot;; - writes the file to stdout and the numbers to stderr.</source>
        <translation>Escribe un archivo Meal-Master que otros programas de recetas importan, y muestra el número de recetas escritas y de caracteres escritos como &quot;?&quot;; - escribe el archivo en stdout y los números en stderr.</translation>
    </message>
    <message>
        <source>The PDF file to write; - writes it to stdout and the number of pages to stderr.</source>
        <translation>El archivo PDF que se escribe; - lo escribe en stdout y el número de páginas en stderr.</translation>
    </message>
    <message>
        <source>Imports the recipes of SOURCE into the cookbook BOOK, as File &gt; Import does, and prints the number of recipes and chapters added. The database types (qcb, otm) read SQLite and Access/Jet files alike, the latter through the quelbo-jetcopy helper. SOURCE - reads a text type (--type mxp, mmf or html) from stdin. Web pages (html) take several SOURCEs, each a saved page or an http:// or https:// address, which is fetched (at most 20 MB within 30 s); a page without schema.org Recipe data ends with exit status 1.</source>
        <translation>Importa las recetas de SOURCE al recetario BOOK, como Archivo &gt; Importar, y muestra el número de recetas y capítulos añadidos. Los tipos de base de datos (qcb, otm) leen tanto archivos SQLite como Access/Jet, estos últimos mediante el programa auxiliar quelbo-jetcopy. SOURCE - lee un tipo de texto (--type mxp, mmf o html) de stdin. Las páginas web (html) admiten varios SOURCE, cada uno una página guardada o una dirección http:// o https://, que se descarga (20 MB como máximo en 30 s); una página sin datos Recipe de schema.org termina con código de salida 1.</translation>
    </message>
    <message>
        <source>One of %1; without it, the ending of SOURCE (.htm and .html, or a web address, for html).</source>
        <translation>Uno de %1; sin ella, la terminación de SOURCE (.htm y .html, o una dirección web, para html).</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8; file names must be valid UTF-8 (rename the file)</source>
        <translation>el argumento %1 no es UTF-8 válido; los nombres de archivo deben serlo (cambie el nombre del archivo)</translation>
    </message>
</context>
<context>
    <name>BatchedTransaction</name>
    <message>
        <source>The database engine undid the rows stored in &apos;%1&apos; since the last commit after a failure.</source>
        <translation>Tras un error, el motor de base de datos deshizo las filas guardadas en «%1» desde la última confirmación.</translation>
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
        <translation>Escriba un nombre para el capítulo.</translation>
    </message>
    <message>
        <source>New Chapter</source>
        <translation>Nuevo capítulo</translation>
    </message>
    <message>
        <source>Edit Chapter</source>
        <translation>Renombrar capítulo</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos;? It holds no recipes.</source>
        <translation>¿Eliminar el capítulo «%1»? No contiene recetas.</translation>
    </message>
    <message>
        <source>Delete the chapter &apos;%1&apos; and its one recipe? It goes to the trash.</source>
        <translation>¿Eliminar el capítulo «%1» y su única receta? La receta irá a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the chapter &apos;%1&apos; and its %Ln recipes? They go to the trash.</source>
        <translation>
            <numerusform>¿Eliminar el capítulo «%1» y su %Ln receta? Irá a la papelera.</numerusform>
            <numerusform>¿Eliminar el capítulo «%1» y sus %Ln recetas? Irán a la papelera.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChapterListForm</name>
    <message>
        <source>Select a chapter</source>
        <translation>Elija un capítulo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Maximum copy length reached. Paste text now and then select OK to resume copying text to the clipboard.</source>
        <translation>El portapapeles está lleno. Pegue el texto ahora y luego elija Aceptar para seguir copiando al portapapeles.</translation>
    </message>
    <message>
        <source>Copy complete. Paste now.</source>
        <translation>Copia terminada. Ya puede pegar.</translation>
    </message>
</context>
<context>
    <name>CookbookCommands</name>
    <message>
        <source>Quelbo Recipe Files (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Recetarios de Quelbo (*.qcb)|*.qcb|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 is the cookbook that is open. A new cookbook cannot take its place; choose another file.</source>
        <translation>%1 es el recetario abierto. Un recetario nuevo no puede ocupar su lugar; elija otro archivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
    <message>
        <source>%1 is an Access/Jet database, as cookbooks of the earlier Windows version of the program are. Do you want to convert it into a new cookbook file, %2? The file itself stays as it is.</source>
        <translation>%1 es una base de datos Access/Jet, como los recetarios de la antigua versión para Windows del programa. ¿Quiere convertirla en un recetario nuevo, %2? El archivo en sí queda como está.</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. %1 is there already: open it and import recipes into it?</source>
        <translation>Las recetas se guardan en un recetario. %1 ya existe: ¿abrirlo e importar las recetas en él?</translation>
    </message>
    <message>
        <source>Recipes are kept in a cookbook file. Make the new cookbook %1 and import recipes into it?</source>
        <translation>Las recetas se guardan en un recetario. ¿Crear el recetario nuevo %1 e importar las recetas en él?</translation>
    </message>
    <message>
        <source>%1 is a %2 file of recipes, not a cookbook. Its recipes can be imported into a cookbook.

Choose Yes to open a cookbook for them, No to create a new cookbook for them, or Cancel to leave them.</source>
        <translation>%1 es un archivo de recetas de %2, no un recetario. Sus recetas se pueden importar en un recetario.

Elija Sí para abrir un recetario para ellas, No para crear un recetario nuevo para ellas, o Cancelar para dejarlas.</translation>
    </message>
</context>
<context>
    <name>CookbookCopy</name>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipe was exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 La exportación se ha detenido; %n receta se exportó a %2, las demás no.</numerusform>
            <numerusform>%1 La exportación se ha detenido; %n recetas se exportaron a %2, las demás no.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The export has stopped; %n recipes were exported to %2, the rest were not.</source>
        <translation>
            <numerusform>%1 La exportación se ha detenido; %n receta se exportó a %2, las demás no.</numerusform>
            <numerusform>%1 La exportación se ha detenido; %n recetas se exportaron a %2, las demás no.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookbookExporter</name>
    <message>
        <source>the cookbook is read-only (opened from a file that cannot be written)</source>
        <translation>el recetario es de solo lectura (abierto desde un archivo en el que no se puede escribir)</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe was exported to %1; </source>
        <translation>
            <numerusform>%n receta se exportó a %1; </numerusform>
            <numerusform>%n recetas se exportaron a %1; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes were exported to %1; </source>
        <translation>
            <numerusform>%n receta se exportó a %1; </numerusform>
            <numerusform>%n recetas se exportaron a %1; </numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be deleted from %1</source>
        <translation>no se pudo eliminar de %1</translation>
    </message>
    <message>
        <source>they could not be deleted from %1</source>
        <translation>no se pudieron eliminar de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be deleted from %1</source>
        <translation>
            <numerusform>%n de ellas no se pudo eliminar de %1</numerusform>
            <numerusform>%n de ellas no se pudieron eliminar de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the recipe just exported to %1 from %2? It goes to the trash.</source>
        <translation>¿Eliminar de %2 la receta que acaba de exportar a %1? Irá a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %Ln recipes just exported to %1 from %2? They go to the trash.</source>
        <translation>
            <numerusform>¿Eliminar de %2 la %Ln receta que acaba de exportar a %1? Irá a la papelera.</numerusform>
            <numerusform>¿Eliminar de %2 las %Ln recetas que acaba de exportar a %1? Irán a la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>the trash of deleted recipes could not keep a copy, so every one of them is still in the cookbook</source>
        <translation>la papelera no pudo guardar una copia, así que todas siguen en el recetario</translation>
    </message>
</context>
<context>
    <name>CookbookFileReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>La importación ha terminado.</translation>
    </message>
</context>
<context>
    <name>CookbookOverwrite</name>
    <message>
        <source>%1 is a cookbook. Saving the PDF file under its name deletes every recipe in it. Do you want to replace the cookbook with the PDF file?</source>
        <translation>%1 es un recetario. Guardar el archivo PDF con ese nombre borra todas sus recetas. ¿Quiere reemplazar el recetario por el archivo PDF?</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Saving the text file under its name deletes every recipe in it. Do you want to replace the cookbook with the text file?</source>
        <translation>%1 es un recetario. Guardar el archivo de texto con ese nombre borra todas sus recetas. ¿Quiere reemplazar el recetario por el archivo de texto?</translation>
    </message>
    <message>
        <source>%1 is the open cookbook. The PDF file cannot take its place; choose another file.</source>
        <translation>%1 es el recetario abierto. El archivo PDF no puede ocupar su lugar; elija otro archivo.</translation>
    </message>
    <message>
        <source>%1 is a cookbook. Making a new, empty cookbook under its name deletes every recipe in it. Do you want to replace the cookbook with a new one?</source>
        <translation>%1 es un recetario. Crear un recetario nuevo y vacío con ese nombre borra todas sus recetas. ¿Desea sustituir el recetario por uno nuevo?</translation>
    </message>
</context>
<context>
    <name>CookbookSchema</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>Formato de base de datos no reconocido «%1». El archivo no es un recetario: no tiene una tabla «%2» con los campos de un recetario.</translation>
    </message>
    <message>
        <source>%1 is not a cookbook: it has no table &apos;%2&apos; with the fields of a cookbook.</source>
        <translation>%1 no es un recetario: no tiene una tabla «%2» con los campos de un recetario.</translation>
    </message>
    <message>
        <source>%1 holds these triggers: %2. They are commands kept in the file that would run on every change this program makes, and could add, change or delete recipes unasked. This program never makes triggers and does not use a cookbook that holds them; remove them with another tool (DROP TRIGGER) and try again.</source>
        <translation>%1 contiene estos desencadenadores: %2. Son órdenes guardadas en el archivo que se ejecutarían con cada cambio que hace este programa y podrían añadir, cambiar o eliminar recetas sin preguntar. Este programa nunca crea desencadenadores y no usa un recetario que los contenga; quítelos con otra herramienta (DROP TRIGGER) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database engine cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation>El motor de base de datos no encuentra la tabla o consulta de entrada «%1». Compruebe que existe y que su nombre está bien escrito.</translation>
    </message>
    <message>
        <source>Invalid operation. A table-type recordset needs a table name, not a query.</source>
        <translation>Operación no válida. Un recordset de tipo tabla necesita un nombre de tabla, no una consulta.</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permiso denegado: %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1)</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura. (%1)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is read-only.</source>
        <translation>El archivo «%1» es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>DatabaseReader</name>
    <message>
        <source>The source file is not open.</source>
        <translation>El archivo de origen no está abierto.</translation>
    </message>
    <message>
        <source>A table of the source file could not be opened (reported before); the file may be damaged.</source>
        <translation>No se pudo abrir una tabla del archivo de origen (ya se informó); puede que el archivo esté dañado.</translation>
    </message>
</context>
<context>
    <name>DeletedRecipesForm</name>
    <message>
        <source>Deleted Recipes</source>
        <translation>Recetas eliminadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
    <message>
        <source>Deleted on</source>
        <translation>Eliminada el</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vaciar papelera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No recipes were deleted from this cookbook in the last %1 days.</source>
        <translation>No se ha eliminado ninguna receta de este recetario en los últimos %1 días.</translation>
    </message>
    <message>
        <source>Recipes deleted from this cookbook in the last %1 days, newest first. Select one or more and choose Restore to put them back.</source>
        <translation>Recetas eliminadas de este recetario en los últimos %1 días, las más recientes primero. Seleccione una o varias y elija Restaurar para devolverlas.</translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipe of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>¿Vaciar la papelera? La %n receta eliminada de este recetario se perderá para siempre.</numerusform>
            <numerusform>¿Vaciar la papelera? Las %n recetas eliminadas de este recetario se perderán para siempre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the trash? The %n deleted recipes of this cookbook will be gone for good.</source>
        <translation>
            <numerusform>¿Vaciar la papelera? La %n receta eliminada de este recetario se perderá para siempre.</numerusform>
            <numerusform>¿Vaciar la papelera? Las %n recetas eliminadas de este recetario se perderán para siempre.</numerusform>
        </translation>
    </message>
    <message>
        <source>One recipe went back into the cookbook, into the chapter %1.</source>
        <translation>Una receta ha vuelto al recetario, al capítulo %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapter %1.</source>
        <translation>
            <numerusform>%Ln receta ha vuelto al recetario, al capítulo %1.</numerusform>
            <numerusform>%Ln recetas han vuelto al recetario, al capítulo %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes went back into the cookbook, into the chapters %1.</source>
        <translation>
            <numerusform>%Ln receta ha vuelto al recetario, a los capítulos %1.</numerusform>
            <numerusform>%Ln recetas han vuelto al recetario, a los capítulos %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>La papelera está vacía.</translation>
    </message>
</context>
<context>
    <name>ErrorNumbers</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Los tipos no coinciden</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>El archivo ya está abierto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta o archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encuentra la ruta</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Índice de matriz de propiedad no válido</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>El objeto no admite esta propiedad o método</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se eligió Cancelar.</translation>
    </message>
    <message>
        <source>Reserved error; there is no message for this error.</source>
        <translation>Error reservado; no hay mensaje para este error.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update o CancelUpdate sin AddNew ni Edit.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay registro actual.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file.</source>
        <translation>No se encuentra el archivo.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation>El motor de base de datos no pudo abrir el archivo. Otro usuario lo tiene abierto en exclusiva, o necesita permiso para ver sus datos.</translation>
    </message>
    <message>
        <source>Syntax error in query expression.</source>
        <translation>Error de sintaxis en la expresión de consulta.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.</source>
        <translation>El campo es demasiado pequeño para la cantidad de datos que intentó añadir. Pruebe a insertar o pegar menos datos.</translation>
    </message>
    <message>
        <source>You cannot add or change a record because a related record is required in table &apos;Chapters&apos;.</source>
        <translation>No puede añadir ni cambiar un registro porque hace falta un registro relacionado en la tabla «Chapters».</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>La base de datos ya existe.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object.</source>
        <translation>La operación no se admite para este tipo de objeto.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>No se encuentra el elemento en esta colección.</translation>
    </message>
    <message>
        <source>Field cannot be a zero-length string.</source>
        <translation>El campo no puede ser una cadena vacía.</translation>
    </message>
    <message>
        <source>Unrecognized database format.</source>
        <translation>Formato de base de datos no reconocido.</translation>
    </message>
    <message>
        <source>The source file could not be read.</source>
        <translation>No se pudo leer el archivo de origen.</translation>
    </message>
    <message>
        <source>Operation invalid without a current index.</source>
        <translation>Operación no válida sin un índice actual.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Los cambios pedidos en la tabla no se realizaron porque crearían valores duplicados en el índice, la clave principal o la relación.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Pocos parámetros. Se esperaba 1.</translation>
    </message>
    <message>
        <source>The database engine cannot find the input table or query.</source>
        <translation>El motor de base de datos no encuentra la tabla o consulta de entrada.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Marcador no válido.</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated.</source>
        <translation>El campo no se puede actualizar.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>El registro está eliminado.</translation>
    </message>
    <message>
        <source>Invalid operation.</source>
        <translation>Operación no válida.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update; the cookbook is in use by another program.</source>
        <translation>No se pudo actualizar; otro programa está usando el recetario.</translation>
    </message>
    <message>
        <source>One or more values are prohibited by the validation rule set for the table.</source>
        <translation>Uno o más valores no los permite la regla de validación de la tabla.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Error de conversión de tipo de datos.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression.</source>
        <translation>Los tipos de datos no coinciden en la expresión de criterios.</translation>
    </message>
    <message>
        <source>The name is not an index in this table.</source>
        <translation>El nombre no es un índice de esta tabla.</translation>
    </message>
    <message>
        <source>The database engine failed.</source>
        <translation>El motor de base de datos ha fallado.</translation>
    </message>
    <message>
        <source>The table has used up its record numbers; no row can be added.</source>
        <translation>La tabla ha agotado sus números de registro; no se puede añadir ninguna fila.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8.</source>
        <translation>El nombre de archivo no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>The recipe is too large to store.</source>
        <translation>La receta es demasiado grande para guardarla.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objeto no válido o ya no establecido.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
    <message>
        <source>The cookbook holds triggers.</source>
        <translation>El recetario contiene desencadenadores.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Active Form: </source>
        <translation>Ventana activa: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Módulo: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Número de error: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a ruta o archivo: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permiso denegado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more report like the last one was not shown.</source>
        <translation>
            <numerusform>No se mostró %n informe más como el último.</numerusform>
            <numerusform>No se mostraron %n informes más como el último.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more reports like the last one were not shown.</source>
        <translation>
            <numerusform>No se mostró %n informe más como el último.</numerusform>
            <numerusform>No se mostraron %n informes más como el último.</numerusform>
        </translation>
    </message>
    <message>
        <source>The error log keeps every one.</source>
        <translation>El registro de errores los guarda todos.</translation>
    </message>
</context>
<context>
    <name>ExportEnding</name>
    <message>
        <source>Export completed successfully.</source>
        <translation>La exportación ha terminado.</translation>
    </message>
    <message>
        <source>One recipe was written to %1.</source>
        <translation>Se ha escrito una receta en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipes were written to %1.</source>
        <translation>
            <numerusform>Se ha escrito %Ln receta en %1.</numerusform>
            <numerusform>Se han escrito %Ln recetas en %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to Quelbo Recipe File</source>
        <translation>Exportar a un recetario de Quelbo</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Exportar a un archivo de texto</translation>
    </message>
    <message>
        <source>Export to Meal-Master file</source>
        <translation>Exportar a un archivo Meal-Master</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Archivo de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (*.qcb)|*.qcb|All Files (*.*)|*.*</source>
        <translation>Recetario de Quelbo (*.qcb)|*.qcb|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Meal-Master File (*.mmf)|*.mmf|All Files (*.*)|*.*</source>
        <translation>Archivo Meal-Master (*.mmf)|*.mmf|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>ExportPreferences</name>
    <message>
        <source>Type mismatch: the stored preference &quot;%1&quot; is not a number.</source>
        <translation>Los tipos no coinciden: la preferencia guardada «%1» no es un número.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is the open cookbook. Recipes cannot be exported into the file they come from; choose another file.</source>
        <translation>%1 es el recetario abierto. Las recetas no se pueden exportar al archivo del que vienen; elija otro archivo.</translation>
    </message>
</context>
<context>
    <name>FieldLimit</name>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3.</source>
        <translation>%1 admite como máximo %2 caracteres; este tiene %3.</translation>
    </message>
    <message>
        <source>A chapter name</source>
        <translation>Un nombre de capítulo</translation>
    </message>
    <message>
        <source>Shorten it, or choose Cancel.</source>
        <translation>Acórtelo o elija Cancelar.</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1: %2 of at most %3 characters</source>
        <translation>%1: %2 de un máximo de %3 caracteres</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &apos;%1&apos; is not valid UTF-8; rename the file with a name of valid characters and try again.</source>
        <translation>El nombre de archivo «%1» no es UTF-8 válido; cambie el nombre del archivo por uno con caracteres válidos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>«%1» es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (it is a named pipe, a device or a socket) and cannot be used as a file.</source>
        <translation>«%1» no es un archivo normal (es una tubería con nombre, un dispositivo o un socket) y no se puede usar como archivo.</translation>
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
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Number of columns per page:</source>
        <translation>Columnas por página:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interlineado:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Margins (centimetres):</source>
        <translation>Márgenes (centímetros):</translation>
    </message>
    <message>
        <source>Margins (inches):</source>
        <translation>Márgenes (pulgadas):</translation>
    </message>
    <message>
        <source>Margins are measured from the edge of the paper. These are the ones that count: margins chosen in Printer Setup are not used.</source>
        <translation>Los márgenes se miden desde el borde del papel. Estos son los que cuentan: los márgenes elegidos en Configurar impresora no se usan.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help pages were not found: %1</source>
        <translation>No se encuentran las páginas de ayuda: %1</translation>
    </message>
    <message>
        <source>Unreadable line %1 of %2</source>
        <translation>Línea %1 de %2 ilegible</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelbo Recipe File Help</source>
        <translation>Ayuda de Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>A&amp;delante &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Type a word to look up</source>
        <translation>Escriba una palabra para buscar</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>The help has no topic %1</source>
        <translation>La ayuda no tiene el tema %1</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Las páginas de ayuda están en inglés.</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Contenido e índice</translation>
    </message>
</context>
<context>
    <name>ImportAddressForm</name>
    <message>
        <source>Import from Web Address</source>
        <translation>Importar desde una dirección web</translation>
    </message>
    <message>
        <source>Web address of a recipe page:</source>
        <translation>Dirección web de una página de receta:</translation>
    </message>
    <message>
        <source>The page is fetched once and its schema.org recipe data imported into the open cookbook.</source>
        <translation>La página se descarga una vez y sus datos de receta de schema.org se importan al recetario abierto.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Fetching %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Select Source File</source>
        <translation>Elegir archivo de origen</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Quelbo Recipe File (.qcb)</source>
        <translation>Recetario de Quelbo (.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export File (.mxp)</source>
        <translation>Archivo de exportación de Mastercook (.mxp)</translation>
    </message>
    <message>
        <source>Mealmaster (.mmf)</source>
        <translation>Mealmaster (.mmf)</translation>
    </message>
    <message>
        <source>Cookworks or On the Menu (.otm)</source>
        <translation>Cookworks u On the Menu (.otm)</translation>
    </message>
    <message>
        <source>Text encoding:</source>
        <translation>Codificación del texto:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <source>Select the import file type from the list.</source>
        <translation>Elija en la lista el tipo del archivo que va a importar.</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Several files are imported together only as web pages. Choose one file of this type, or the type Web page.</source>
        <translation>Solo se pueden importar varios archivos a la vez como páginas web. Elija un solo archivo de este tipo, o el tipo Página web.</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Archivos compatibles</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Quelbo Recipe Files (*.qcb)</source>
        <translation>Recetarios de Quelbo (*.qcb)</translation>
    </message>
    <message>
        <source>Mastercook Export Files (*.mxp)</source>
        <translation>Archivos de exportación de Mastercook (*.mxp)</translation>
    </message>
    <message>
        <source>MealMaster Files (*.mmf)</source>
        <translation>Archivos MealMaster (*.mmf)</translation>
    </message>
    <message>
        <source>Cookworks Files (*.otm)</source>
        <translation>Archivos Cookworks (*.otm)</translation>
    </message>
    <message>
        <source>On the Menu Files (*.otm)</source>
        <translation>Archivos On the Menu (*.otm)</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the file to import with Select Source File.</source>
        <translation>Elija el archivo que desea importar con «Elegir archivo de origen».</translation>
    </message>
</context>
<context>
    <name>ImportReaders</name>
    <message>
        <source>%1 is the open cookbook. Its recipes are already in it; importing it into itself would store every recipe twice. Choose another file.</source>
        <translation>%1 es el recetario abierto. Sus recetas ya están en él; importarlo en sí mismo guardaría cada receta dos veces. Elija otro archivo.</translation>
    </message>
</context>
<context>
    <name>JetCopy</name>
    <message>
        <source>No temporary folder for the copy of %1 can be made.</source>
        <translation>No se puede crear una carpeta temporal para la copia de %1.</translation>
    </message>
    <message>
        <source>The Access/Jet reader %1 cannot be started, so %2 cannot be read.</source>
        <translation>No se puede iniciar el lector de Access/Jet %1, así que no se puede leer %2.</translation>
    </message>
    <message>
        <source>the reader took longer than %1 seconds and was stopped</source>
        <translation>el lector tardó más de %1 segundos y se detuvo</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>el lector se bloqueó</translation>
    </message>
    <message>
        <source>the reader ended with exit code %1</source>
        <translation>el lector terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>the reader wrote no copy</source>
        <translation>el lector no escribió ninguna copia</translation>
    </message>
    <message>
        <source>%1 is damaged or is not an Access/Jet file (%2).</source>
        <translation>%1 está dañado o no es un archivo Access/Jet (%2).</translation>
    </message>
</context>
<context>
    <name>MasterCookReader</name>
    <message>
        <source>This file is not in Mastercook Export File format.</source>
        <translation>Este archivo no tiene el formato de exportación de Mastercook.</translation>
    </message>
    <message>
        <source>The recipe header has no source line; the line is shorter than its label.</source>
        <translation>La cabecera de la receta no tiene línea de fuente; la línea es más corta que su etiqueta.</translation>
    </message>
    <message>
        <source>The file ends before the ingredient column header of the recipe that begins at line %1.</source>
        <translation>El archivo termina antes de la cabecera de columnas de ingredientes de la receta que empieza en la línea %1.</translation>
    </message>
    <message>
        <source>The categories of the recipe are shorter than their label.</source>
        <translation>Las categorías de la receta son más cortas que su etiqueta.</translation>
    </message>
</context>
<context>
    <name>MealMasterExporter</name>
    <message numerus="yes">
        <source>%n character that %1 cannot hold was written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n carácter que %1 no puede representar se escribió como «?».</numerusform>
            <numerusform>%n caracteres que %1 no puede representar se escribieron como «?».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that %1 cannot hold were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n carácter que %1 no puede representar se escribió como «?».</numerusform>
            <numerusform>%n caracteres que %1 no puede representar se escribieron como «?».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MealMasterReader</name>
    <message>
        <source>This file is not in MealMaster Export File format.</source>
        <translation>Este archivo no tiene el formato de exportación de MealMaster.</translation>
    </message>
    <message>
        <source>The recipe header has no title line; the line is shorter than its label.</source>
        <translation>La cabecera de la receta no tiene línea de título; la línea es más corta que su etiqueta.</translation>
    </message>
    <message>
        <source>The recipe header has no categories line; the line is shorter than its label.</source>
        <translation>La cabecera de la receta no tiene línea de categorías; la línea es más corta que su etiqueta.</translation>
    </message>
    <message>
        <source>The recipe header has no servings line; the line is shorter than its label.</source>
        <translation>La cabecera de la receta no tiene línea de raciones; la línea es más corta que su etiqueta.</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Type mismatch: the stored option &quot;%1&quot; is not a number.</source>
        <translation>Los tipos no coinciden: la opción guardada «%1» no es un número.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Remove extra spaces from recipes when saving</source>
        <translation>Quitar los espacios sobrantes de las recetas al guardar</translation>
    </message>
    <message>
        <source>Delete recipes after transfer to another Quelbo Recipe File</source>
        <translation>Eliminar las recetas tras transferirlas a otro recetario de Quelbo</translation>
    </message>
    <message>
        <source>Confirm deletes after transfer</source>
        <translation>Confirmar la eliminación tras transferir</translation>
    </message>
    <message>
        <source>Create backup files</source>
        <translation>Crear copias de seguridad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OtmReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>La importación ha terminado.</translation>
    </message>
    <message>
        <source>%1 is not a Cookworks / On the Menu file: it has no table &apos;%2&apos;.</source>
        <translation>%1 no es un archivo de Cookworks / On the Menu: no tiene la tabla «%2».</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe came from a cookbook without a usable title; it is stored without a chapter.</source>
        <translation>
            <numerusform>%n receta procedía de un recetario sin un título utilizable; se guardó sin capítulo.</numerusform>
            <numerusform>%n recetas procedían de recetarios sin un título utilizable; se guardaron sin capítulo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes came from cookbooks without a usable title; they are stored without a chapter.</source>
        <translation>
            <numerusform>%n receta procedía de un recetario sin un título utilizable; se guardó sin capítulo.</numerusform>
            <numerusform>%n recetas procedían de recetarios sin un título utilizable; se guardaron sin capítulo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recipe has no ingredient rows in the source file; its directions are stored without them.</source>
        <translation>La receta no tiene filas de ingredientes en el archivo de origen; sus instrucciones se guardan sin ellas.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Path/File access error: &apos;%1&apos; cannot be written (%2).</source>
        <translation>Error de acceso a ruta o archivo: no se puede escribir en «%1» (%2).</translation>
    </message>
    <message>
        <source>Device I/O error: %1 (%2)</source>
        <translation>Error de E/S del dispositivo: %1 (%2)</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. What was stored before stays stored; make room on the disk and try again.</source>
        <translation>El disco está lleno: no se pudo escribir %1. Lo que estaba guardado antes sigue guardado; libere espacio en el disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>el recetario</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>%1 already exists. Do you want to overwrite it? All that it holds now (%2) is replaced.</source>
        <translation>%1 ya existe. ¿Quiere sobrescribirlo? Se reemplazará todo lo que contiene ahora (%2).</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page %d</source>
        <translation>Página %d</translation>
    </message>
</context>
<context>
    <name>PageRange</name>
    <message>
        <source>Overflow: %1 copies are more than can be printed.</source>
        <translation>Desbordamiento: %1 copias son más de las que se pueden imprimir.</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>Path/File access error: the PDF file &quot;%1&quot; cannot be written.</source>
        <translation>Error de acceso a ruta o archivo: no se puede escribir el archivo PDF «%1».</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Copying and Exporting Preferences</source>
        <translation>Preferencias de copia y exportación</translation>
    </message>
    <message>
        <source>If &quot;Source&quot; field is empty, use this name as the source:</source>
        <translation>Si el campo «Fuente» está vacío, usar este nombre como fuente:</translation>
    </message>
    <message>
        <source>Include the following fields:</source>
        <translation>Incluir estos campos:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nombre de la receta</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Receta </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Fecha de última modificación</translation>
    </message>
    <message>
        <source>Include chapter names </source>
        <translation>Incluir nombres de capítulo </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Separate recipes with this text:</source>
        <translation>Separar las recetas con este texto:</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Processing recipe %1 of %2</source>
        <translation>Procesando la receta %1 de %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Printing recipe %1 of %2</source>
        <translation>Imprimiendo la receta %1 de %2</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Impresión rápida</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Vista previa de impresión: página %1 de %2</translation>
    </message>
</context>
<context>
    <name>PrintEngine</name>
    <message>
        <source>Invalid property value: the %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>Valor de propiedad no válido: %1 «%2» no es un número de %3 a %4.</translation>
    </message>
    <message>
        <source>line spacing</source>
        <translation>el interlineado</translation>
    </message>
    <message>
        <source>number of columns</source>
        <translation>el número de columnas</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>el margen izquierdo</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>el margen derecho</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>el margen superior</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>el margen inferior</translation>
    </message>
    <message>
        <source>Invalid operation: no document has been started.</source>
        <translation>Operación no válida: no se ha empezado ningún documento.</translation>
    </message>
    <message>
        <source>Invalid operation: there is no printer to print to.</source>
        <translation>Operación no válida: no hay ninguna impresora en la que imprimir.</translation>
    </message>
</context>
<context>
    <name>PrintFont</name>
    <message>
        <source>Invalid property value: the font %1 &quot;%2&quot; is not valid.</source>
        <translation>Valor de propiedad no válido: %1 de fuente «%2» no es válido.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>size</source>
        <translation>el tamaño</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>el ajuste de negrita</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>el ajuste de cursiva</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>el ajuste de subrayado</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Print all pages</source>
        <translation>Imprimir todas las páginas</translation>
    </message>
    <message>
        <source>Print pages</source>
        <translation>Imprimir las páginas</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Número de copias:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
</context>
<context>
    <name>PrintSetupForm</name>
    <message>
        <source>Print </source>
        <translation>Imprimir </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Keep recipes together on page</source>
        <translation>No partir las recetas entre páginas</translation>
    </message>
    <message>
        <source>Print page numbers </source>
        <translation>Imprimir números de página </translation>
    </message>
    <message>
        <source>Print chapter name on each page</source>
        <translation>Imprimir el nombre del capítulo en cada página</translation>
    </message>
    <message>
        <source>Print to index card</source>
        <translation>Imprimir en ficha</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Select fields for printing:</source>
        <translation>Campos que se imprimen:</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Nombre de la receta</translation>
    </message>
    <message>
        <source>Recipe </source>
        <translation>Receta </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Last Modified Date</source>
        <translation>Fecha de última modificación</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Recipe Font</source>
        <translation>Fuente de la receta</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Impresión rápida</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Error de E/S del dispositivo: la impresora «%1» no puede imprimir.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer refused a new page.</source>
        <translation>Error de E/S del dispositivo: la impresora rechazó una página nueva.</translation>
    </message>
    <message>
        <source>Device I/O error: the printer did not take the pages.</source>
        <translation>Error de E/S del dispositivo: la impresora no aceptó las páginas.</translation>
    </message>
</context>
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>No printer is installed: save the pages as a PDF file</source>
        <translation>No hay ninguna impresora instalada: guarde las páginas en un archivo PDF</translation>
    </message>
    <message>
        <source>The pages were saved in the PDF file %1.</source>
        <translation>Las páginas se guardaron en el archivo PDF %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>ProgressSink</name>
    <message>
        <source>Importing file. %1% complete.</source>
        <translation>Importando el archivo. %1 % completado.</translation>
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
        <translation>Error de sintaxis en la expresión de consulta «%1».</translation>
    </message>
</context>
<context>
    <name>QueryTranslator</name>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;: %2.</source>
        <translation>Error de sintaxis en la expresión de consulta «%1»: %2.</translation>
    </message>
    <message>
        <source>a LIKE pattern is too long (at most %1 characters)</source>
        <translation>un patrón LIKE es demasiado largo (%1 caracteres como máximo)</translation>
    </message>
    <message>
        <source>Syntax error in date in query expression &apos;%1&apos;.</source>
        <translation>Error de sintaxis en la fecha de la expresión de consulta «%1».</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;.</source>
        <translation>Los tipos de datos no coinciden en la expresión de criterios «%1».</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>Pocos parámetros. Se esperaba 1. (La tabla «%1» no tiene el campo «%2».)</translation>
    </message>
    <message>
        <source>it is too long (at most %1 characters)</source>
        <translation>es demasiado larga (%1 caracteres como máximo)</translation>
    </message>
    <message>
        <source>it nests too deeply (parentheses at most %1 levels deep)</source>
        <translation>está anidada demasiado (paréntesis de %1 niveles como máximo)</translation>
    </message>
    <message>
        <source>it has too many terms (at most %1 comparisons, of which at most %2 with LIKE)</source>
        <translation>tiene demasiados términos (%1 comparaciones como máximo, de ellas %2 con LIKE como máximo)</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>Enter a name for the recipe just entered</source>
        <translation>Escriba un nombre para la receta que acaba de introducir</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Guardar receta</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receta</translation>
    </message>
    <message>
        <source>Enter a name for the chapter.</source>
        <translation>Escriba un nombre para el capítulo.</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; is no longer in the cookbook: another program deleted or moved it after it was shown, so your changes could not be stored in it. Do you want to store it as a new recipe?</source>
        <translation>La receta «%1» ya no está en el recetario: otro programa la eliminó o la movió después de mostrarse, así que sus cambios no se pudieron guardar en ella. ¿Quiere guardarla como receta nueva?</translation>
    </message>
    <message>
        <source>Delete the recipe &apos;%1&apos;? It goes to the trash.</source>
        <translation>¿Eliminar la receta «%1»? Irá a la papelera.</translation>
    </message>
    <message>
        <source>The recipe name</source>
        <translation>El nombre de la receta</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Shorten it to store the recipe.</source>
        <translation>Acórtelo para guardar la receta.</translation>
    </message>
    <message>
        <source>Shorten them to store the recipe.</source>
        <translation>Acórtelos para guardar la receta.</translation>
    </message>
</context>
<context>
    <name>RecipeText</name>
    <message>
        <source>Source: </source>
        <translation>Fuente: </translation>
    </message>
    <message>
        <source>Servings: </source>
        <translation>Raciones: </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notas: </translation>
    </message>
    <message>
        <source>Last Modified: </source>
        <translation>Última modificación: </translation>
    </message>
    <message>
        <source>Chapter: </source>
        <translation>Capítulo: </translation>
    </message>
</context>
<context>
    <name>RecipeTrash</name>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta de la papelera %1</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only: %1</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura: %1</translation>
    </message>
    <message>
        <source>The recipes cannot be kept in the trash of deleted recipes:
%1

Delete them without keeping a copy?</source>
        <translation>Las recetas no se pueden guardar en la papelera:
%1

¿Eliminarlas sin guardar una copia?</translation>
    </message>
    <message>
        <source>The trash file &apos;%1&apos; is a symbolic link. Deleted recipes are kept only in a file of the trash&apos;s own, so the link is not followed; remove it and try again.</source>
        <translation>El archivo de la papelera «%1» es un enlace simbólico. Las recetas eliminadas solo se guardan en un archivo propio de la papelera, así que no se sigue el enlace; quítelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The trash of &apos;%1&apos; (%2) is damaged: %3</source>
        <translation>La papelera de «%1» (%2) está dañada: %3</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Data type conversion error. (&apos;%1&apos; does not fit field &apos;%2&apos;.)</source>
        <translation>Error de conversión de tipo de datos. («%1» no cabe en el campo «%2».)</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (The file &apos;%1&apos; is read-only.)</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura. (El archivo «%1» es de solo lectura.)</translation>
    </message>
    <message>
        <source>Field can&apos;t be updated. (&apos;%1&apos; is numbered by the database.)</source>
        <translation>El campo no se puede actualizar. («%1» lo numera la base de datos.)</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has used up its record numbers (the highest is %2); no more rows can be added to &apos;%3&apos;.</source>
        <translation>La tabla «%1» ha agotado sus números de registro (el más alto es %2); no se pueden añadir más filas a «%3».</translation>
    </message>
    <message>
        <source> (Field &apos;%1.%2&apos; holds at most %3 characters.)</source>
        <translation> (El campo «%1.%2» admite %3 caracteres como máximo.)</translation>
    </message>
    <message>
        <source>Field &apos;%1.%2&apos; cannot be a zero-length string.</source>
        <translation>El campo «%1.%2» no puede ser una cadena vacía.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table.</source>
        <translation>«%1» no es un índice de esta tabla.</translation>
    </message>
</context>
<context>
    <name>ReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>with</source>
        <translation>por</translation>
    </message>
    <message>
        <source>Special characters:</source>
        <translation>Caracteres especiales:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>carriage return + linefeed (^r)</source>
        <translation>retorno de carro + salto de línea (^r)</translation>
    </message>
    <message>
        <source>tab (^t)</source>
        <translation>tabulación (^t)</translation>
    </message>
    <message>
        <source>carriage return only (^c)</source>
        <translation>solo retorno de carro (^c)</translation>
    </message>
    <message>
        <source>linefeed only (^l)</source>
        <translation>solo salto de línea (^l)</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Viewing search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
</context>
<context>
    <name>SelectRecipeForm</name>
    <message>
        <source>Select recipes with these keywords in the recipe body</source>
        <translation>Recetas con estas palabras en el texto de la receta</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the title</source>
        <translation>Recetas con estas palabras en el título</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the source</source>
        <translation>Recetas con estas palabras en la fuente</translation>
    </message>
    <message>
        <source>Select recipes with these keywords in the notes</source>
        <translation>Recetas con estas palabras en las notas</translation>
    </message>
    <message>
        <source>Select Recipes</source>
        <translation>Buscar recetas</translation>
    </message>
    <message>
        <source>Select recipes from which chapters</source>
        <translation>Recetas de qué capítulos</translation>
    </message>
    <message>
        <source>All chapters</source>
        <translation>Todos los capítulos</translation>
    </message>
    <message>
        <source>Selected chapters</source>
        <translation>Capítulos elegidos</translation>
    </message>
    <message>
        <source>Select recipes which were last modified</source>
        <translation>Recetas modificadas por última vez</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>En cualquier fecha</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Sort by recipe name</source>
        <translation>Ordenar por nombre de receta</translation>
    </message>
    <message>
        <source>Sort by entry order</source>
        <translation>Ordenar por orden de entrada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>any</source>
        <translation>alguna</translation>
    </message>
    <message>
        <source>Please enter two valid dates for recipe date selection.</source>
        <translation>Escriba dos fechas válidas para elegir las recetas por fecha.</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Last date</source>
        <translation>Fecha final</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be written to %1</source>
        <translation>No se pudo escribir la configuración en %1</translation>
    </message>
</context>
<context>
    <name>SourceLineReader</name>
    <message>
        <source>The character set %1 is not available.</source>
        <translation>El juego de caracteres %1 no está disponible.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>The cookbook %1 needs recovery from its journal &apos;%2&apos;, left by a program that ended while writing to it, but its folder &apos;%3&apos; is read-only. Make the folder writable (or copy the cookbook with its journal into one that is) and open it again.</source>
        <translation>El recetario %1 necesita recuperarse desde su diario «%2», que dejó un programa que terminó mientras escribía en él, pero su carpeta «%3» es de solo lectura. Haga que se pueda escribir en la carpeta (o copie el recetario con su diario a una en la que se pueda) y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>The cookbook %1 is in use by another program. Try again when it has finished.</source>
        <translation>Otro programa está usando el recetario %1. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>System resource exceeded: out of memory.</source>
        <translation>Recursos del sistema agotados: no queda memoria.</translation>
    </message>
    <message>
        <source>the cookbook</source>
        <translation>el recetario</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>A recipe in %1 holds a text larger than %2 MB, the most this program reads or stores in one recipe.</source>
        <translation>Una receta de %1 contiene un texto de más de %2 MB, lo máximo que este programa lee o guarda en una receta.</translation>
    </message>
    <message>
        <source>The cookbook %1 cannot be changed: beside it, where its journal is written, &apos;%2&apos; is a symbolic link, which the program does not write through. Remove or rename the link and try again.</source>
        <translation>No se puede modificar el recetario %1: a su lado, donde se escribe su diario, «%2» es un enlace simbólico, a través del cual el programa no escribe. Elimine o cambie el nombre del enlace e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The cookbook %1 is damaged: a part of it cannot be read. Use a backup copy of the file.</source>
        <translation>El recetario %1 está dañado: una parte no se puede leer. Use una copia de seguridad del archivo.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>%1: cannot write standard output: %2</source>
        <translation>%1: no se puede escribir en la salida estándar: %2</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Keeps a home cookbook.</source>
        <translation>Lleva un recetario de casa.</translation>
    </message>
    <message>
        <source>A cookbook (.qcb) to open at start, as File &gt; Open opens it (also a Meal-Master or MasterCook file, for the import).</source>
        <translation>Un recetario (.qcb) que se abre al iniciar, como con Archivo &gt; Abrir (también un archivo Meal-Master o MasterCook, para importarlo).</translation>
    </message>
    <message>
        <source>standard input (-) cannot be opened; write ./- for a file named -</source>
        <translation>la entrada estándar (-) no se puede abrir; escriba ./- para un archivo llamado -</translation>
    </message>
    <message>
        <source>Try &apos;quelbo --help&apos; for more information.</source>
        <translation>Pruebe «quelbo --help» para más información.</translation>
    </message>
    <message>
        <source>one file at a time, not %1</source>
        <translation>un solo archivo a la vez, no %1</translation>
    </message>
</context>
<context>
    <name>StoreImportSink</name>
    <message>
        <source>No cookbook is open to import into.</source>
        <translation>No hay ningún recetario abierto en el que importar.</translation>
    </message>
    <message>
        <source>The import has stopped: nothing more is stored.</source>
        <translation>La importación se ha detenido: no se guarda nada más.</translation>
    </message>
    <message>
        <source>The recipe has no title (its title is Null) and cannot be stored.</source>
        <translation>La receta no tiene título (su título es Null) y no se puede guardar.</translation>
    </message>
    <message>
        <source>%1 The import has stopped; %3 of its recipes are stored in %2, the rest were not stored.</source>
        <translation>%1 La importación se ha detenido; %3 de sus recetas están guardadas en %2, las demás no.</translation>
    </message>
</context>
<context>
    <name>TableInfo</name>
    <message>
        <source>Item not found in this collection. (Table &apos;%1&apos; has no field &apos;%2&apos;.)</source>
        <translation>No se encuentra el elemento en esta colección. (La tabla «%1» no tiene el campo «%2».)</translation>
    </message>
</context>
<context>
    <name>TextRecipeReader</name>
    <message>
        <source>Import completed successfully.</source>
        <translation>La importación ha terminado.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>The recipe body that begins at line %1 is larger than %2 and was not stored; its end line may be missing.</source>
        <translation>El texto de la receta que empieza en la línea %1 supera %2 y no se ha guardado; quizá le falte la línea final.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file ends in the middle of a recipe; its last lines are missing.</source>
        <translation>El archivo termina en mitad de una receta; faltan sus últimas líneas.</translation>
    </message>
</context>
<context>
    <name>TextRewrite</name>
    <message>
        <source>Please select the text area which the carriage returns will be removed from.</source>
        <translation>Seleccione el texto del que se quitarán los saltos de línea.</translation>
    </message>
    <message>
        <source>Remove carriage returns from the highlighted area?</source>
        <translation>¿Quitar los saltos de línea del texto seleccionado?</translation>
    </message>
</context>
<context>
    <name>TwoSidedCards</name>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the front side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Cuando la impresora esté lista para imprimir la cara %1 de %2, introduzca la ficha %3 número %4 en la impresora y elija Aceptar. Coloque la ficha de modo que se imprima el anverso. La ficha debe entrar en la impresora por su lado estrecho.</translation>
    </message>
    <message>
        <source>When the printer is ready to print side %1 of %2, feed the %3 index card number %4 into your printer and select OK. Put the card in the printer so the back side will be printed on. The narrow side of the card should be fed into the printer.</source>
        <translation>Cuando la impresora esté lista para imprimir la cara %1 de %2, introduzca la ficha %3 número %4 en la impresora y elija Aceptar. Coloque la ficha de modo que se imprima el reverso. La ficha debe entrar en la impresora por su lado estrecho.</translation>
    </message>
    <message>
        <source>Side %1 print cancelled by operator.</source>
        <translation>Impresión de la cara %1 cancelada.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the front of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>La cara %1 de %2 es el anverso de la ficha %3 número %4. Elija Aceptar para ponerla en la página siguiente del archivo PDF, o Cancelar para omitirla.</translation>
    </message>
    <message>
        <source>Side %1 of %2 is the back of %3 index card number %4. Select OK to put it on the next page of the PDF file, or Cancel to leave it out.</source>
        <translation>La cara %1 de %2 es el reverso de la ficha %3 número %4. Elija Aceptar para ponerla en la página siguiente del archivo PDF, o Cancelar para omitirla.</translation>
    </message>
    <message>
        <source>Side %1 was left out of the PDF file.</source>
        <translation>La cara %1 se omitió del archivo PDF.</translation>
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
        <translation>Capítulo:</translation>
    </message>
    <message>
        <source>Return to Cookbook View</source>
        <translation>Volver al recetario</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Recetas:</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Guardar receta</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer cambios</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Eliminar receta</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Recipe &amp;File</source>
        <translation>&amp;Todo el recetario</translation>
    </message>
    <message>
        <source>&amp;Chapter</source>
        <translation>&amp;Capítulo</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Receta</translation>
    </message>
    <message>
        <source>&amp;Search Results</source>
        <translation>Resultados de &amp;búsqueda</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>Pre&amp;ferencias</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Config&amp;urar impresora</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>Re&amp;gistrar errores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Remove Carriage Returns</source>
        <translation>&amp;Quitar saltos de línea</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Capítulos</translation>
    </message>
    <message>
        <source>&amp;Change Name</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>&amp;Recetas</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Change Chapter</source>
        <translation>&amp;Cambiar de capítulo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Enter Search Criteria</source>
        <translation>&amp;Introducir criterios de búsqueda</translation>
    </message>
    <message>
        <source>&amp;View Search Results</source>
        <translation>&amp;Ver resultados de búsqueda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Soporte &amp;técnico</translation>
    </message>
    <message>
        <source>&amp;About Quelbo Recipe File</source>
        <translation>&amp;Acerca de Quelbo Recipe File</translation>
    </message>
    <message>
        <source>The changes to the recipe &apos;%1&apos; could not be stored. Exit anyway and lose them?</source>
        <translation>Los cambios de la receta «%1» no se pudieron guardar. ¿Salir de todos modos y perderlos?</translation>
    </message>
    <message>
        <source>New Cookbook…</source>
        <translation>Nuevo recetario…</translation>
    </message>
    <message>
        <source>Open Cookbook…</source>
        <translation>Abrir recetario…</translation>
    </message>
    <message>
        <source>Import Recipes…</source>
        <translation>Importar recetas…</translation>
    </message>
    <message>
        <source>%1 — Quelbo Recipe File</source>
        <translation>%1 — Quelbo Recipe File</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message>
        <source>Import from &amp;Web Address…</source>
        <translation>Importar desde dirección &amp;web…</translation>
    </message>
    <message>
        <source>Open Recen&amp;t</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Deleted Recipes…</source>
        <translation>Recetas e&amp;liminadas…</translation>
    </message>
    <message>
        <source>Program &amp;Options</source>
        <translation>&amp;Opciones del programa</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>The page %1 could not be fetched: %2.</source>
        <translation>No se pudo descargar la página %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a web address; an address begins with http:// or https://.</source>
        <translation>%1 no es una dirección web; una dirección empieza por http:// o https://.</translation>
    </message>
    <message>
        <source>The page %1 could not be fetched: no temporary file could be made (%2).</source>
        <translation>No se pudo descargar la página %1: no se pudo crear un archivo temporal (%2).</translation>
    </message>
    <message>
        <source>it did not arrive within %1 seconds</source>
        <translation>no llegó en %1 segundos</translation>
    </message>
    <message>
        <source>it is not a web page but %1</source>
        <translation>no es una página web sino %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>supera los %1 MB</translation>
    </message>
    <message>
        <source>it could not be written to a temporary file (%1)</source>
        <translation>no se pudo escribir en un archivo temporal (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>el servidor respondió %1</translation>
    </message>
    <message>
        <source>it was sent on more than %1 times (a redirect loop)</source>
        <translation>se redirigió más de %1 veces (un bucle de redirecciones)</translation>
    </message>
    <message>
        <source>it was sent on from a secure to an insecure address</source>
        <translation>se redirigió de una dirección segura a una no segura</translation>
    </message>
    <message>
        <source>the secure connection was refused (%1)</source>
        <translation>se rechazó la conexión segura (%1)</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>no se encuentra el servidor %1</translation>
    </message>
    <message>
        <source>the server gave no answer (%1)</source>
        <translation>el servidor no respondió (%1)</translation>
    </message>
</context>
<context>
    <name>WebPageReader</name>
    <message>
        <source>%1 holds no recipe in a form this program reads (schema.org Recipe data).</source>
        <translation>%1 no contiene ninguna receta en una forma que este programa sepa leer (datos Recipe de schema.org).</translation>
    </message>
    <message>
        <source>Import completed successfully.</source>
        <translation>La importación ha terminado.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes from %1.</source>
        <translation>
            <numerusform>%n receta de %1.</numerusform>
            <numerusform>%n recetas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages without a recipe: %1.</source>
        <translation>
            <numerusform>%n página sin receta: %1.</numerusform>
            <numerusform>%n páginas sin receta: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n receta tenía un campo demasiado largo para el recetario; se ha acortado.</numerusform>
            <numerusform>%n recetas tenían un campo demasiado largo para el recetario; se ha acortado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe from %1.</source>
        <translation>
            <numerusform>%n receta de %1.</numerusform>
            <numerusform>%n recetas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page without a recipe: %1.</source>
        <translation>
            <numerusform>%n página sin receta: %1.</numerusform>
            <numerusform>%n páginas sin receta: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipe had a field too long for the cookbook; it was shortened.</source>
        <translation>
            <numerusform>%n receta tenía un campo demasiado largo para el recetario; se ha acortado.</numerusform>
            <numerusform>%n recetas tenían un campo demasiado largo para el recetario; se ha acortado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRecipeRecord</name>
    <message>
        <source>Prep %1</source>
        <translation>Preparación %1</translation>
    </message>
    <message>
        <source>cook %1</source>
        <translation>cocción %1</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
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
        <translation>Receta</translation>
    </message>
    <message>
        <source>Cuisine: %1</source>
        <translation>Cocina: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Palabras clave: %1</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. %2</source>
        <translation>Formato de base de datos no reconocido «%1». %2</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Permiso denegado: %1 (%2)</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>No se encuentra la ruta: %1</translation>
    </message>
    <message>
        <source>Permission denied: the folder &apos;%1&apos; cannot be written, so &apos;%2&apos; cannot be made there.</source>
        <translation>Permiso denegado: no se puede escribir en la carpeta «%1», así que no se puede crear «%2» en ella.</translation>
    </message>
    <message>
        <source>The database engine couldn&apos;t open the file &apos;%1&apos;. You need permission to view its data.</source>
        <translation>El motor de base de datos no pudo abrir el archivo «%1». Necesita permiso para ver sus datos.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not a database file.</source>
        <translation>El archivo no es un archivo de base de datos.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be written, so the cookbook &apos;%2&apos; in it is read-only.</source>
        <translation>No se puede escribir en la carpeta «%1», así que el recetario «%2» que contiene es de solo lectura.</translation>
    </message>
    <message>
        <source>The file is damaged or not a database.</source>
        <translation>El archivo está dañado o no es una base de datos.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find file &apos;%1&apos;.</source>
        <translation>No se encuentra el archivo «%1».</translation>
    </message>
</context>
</TS>
