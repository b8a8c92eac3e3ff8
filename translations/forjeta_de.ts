<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>fj::AboutWindow</name>
    <message>
        <source>Lumora - About</source>
        <translation>Lumora - Über</translation>
    </message>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Sehen Sie das Periodensystem der</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>Elemente so, wie Sie es möchten!</translation>
    </message>
    <message>
        <source>This version of Lumora, LU1.0 is compatible with FJDv1.0 files created by FJ1.0</source>
        <translation>Diese Version von Lumora, LU1.0, ist mit FJDv1.0-Dateien kompatibel, die mit FJ1.0 erstellt wurden</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>fj::CellGrid</name>
    <message>
        <source>empty, %1</source>
        <translation>leer, %1</translation>
    </message>
    <message>
        <source>top row, column %1</source>
        <translation>oberste Zeile, Spalte %1</translation>
    </message>
    <message>
        <source>period %1, group %2</source>
        <translation>Periode %1, Gruppe %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>Element ID # %1</source>
        <translation>Element-ID # %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Leere Zelle</translation>
    </message>
</context>
<context>
    <name>fj::ContrastHint</name>
    <message>
        <source>Low contrast: the text colour and the background colour are %1:1 apart; 3:1 or more reads well.</source>
        <translation>Geringer Kontrast: Text- und Hintergrundfarbe stehen im Verhältnis %1:1; ab 3:1 ist der Text gut lesbar.</translation>
    </message>
    <message>
        <source>Low contrast</source>
        <translation>Geringer Kontrast</translation>
    </message>
</context>
<context>
    <name>fj::DescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Elementeigenschaften</translation>
    </message>
</context>
<context>
    <name>fj::Desktop</name>
    <message>
        <source>Forjan Files</source>
        <translation>Forjan-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>fj::EditorApp</name>
    <message>
        <source>Forjan - Background Color</source>
        <translation>Forjan - Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Forjan - Foreground Color</source>
        <translation>Forjan - Textfarbe</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was not loaded.</source>
        <translation>Die Wiederherstellungsdatei %1 lässt sich nicht als Tabelle lesen und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was set aside as %2.</source>
        <translation>Die Wiederherstellungsdatei %1 lässt sich nicht als Tabelle lesen und wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

Recover the unsaved changes?</source>
        <translation>Forjan wurde beendet, ohne die Änderungen an %1 zu speichern (zuletzt geändert: %2).

Die nicht gespeicherten Änderungen wiederherstellen?</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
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
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>1 cell copied</source>
        <translation>1 Zelle kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied</source>
        <translation>
            <numerusform>%n Zelle kopiert</numerusform>
            <numerusform>%n Zellen kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cut</source>
        <translation>1 Zelle ausgeschnitten</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cut</source>
        <translation>
            <numerusform>%n Zelle ausgeschnitten</numerusform>
            <numerusform>%n Zellen ausgeschnitten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cleared</source>
        <translation>1 Zelle geleert</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cleared</source>
        <translation>
            <numerusform>%n Zelle geleert</numerusform>
            <numerusform>%n Zellen geleert</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells of a table.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält keine Zellen einer Tabelle.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.</source>
        <translation>Nichts eingefügt: Ein Block von %1 mal %2 Zellen bei %3 ginge über den Rand der Tabelle hinaus.</translation>
    </message>
    <message>
        <source>1 cell pasted at %1</source>
        <translation>1 Zelle bei %1 eingefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n cells pasted at %1</source>
        <translation>
            <numerusform>%n Zelle bei %1 eingefügt</numerusform>
            <numerusform>%n Zellen bei %1 eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was copied: the cells would run past the edge of the table.</source>
        <translation>Nichts kopiert: Die Zellen gingen über den Rand der Tabelle hinaus.</translation>
    </message>
    <message>
        <source>Nothing was moved: the cells would run past the edge of the table.</source>
        <translation>Nichts verschoben: Die Zellen gingen über den Rand der Tabelle hinaus.</translation>
    </message>
    <message>
        <source>1 cell copied to %1</source>
        <translation>1 Zelle nach %1 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied to %1</source>
        <translation>
            <numerusform>%n Zelle nach %1 kopiert</numerusform>
            <numerusform>%n Zellen nach %1 kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell moved to %1</source>
        <translation>1 Zelle nach %1 verschoben</translation>
    </message>
    <message numerus="yes">
        <source>%n cells moved to %1</source>
        <translation>
            <numerusform>%n Zelle nach %1 verschoben</numerusform>
            <numerusform>%n Zellen nach %1 verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>Ein&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select Same C&amp;olour</source>
        <translation>Gleiche &amp;Farbe auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Matching...</source>
        <translation>&amp;Passende auswählen...</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n Zelle ausgewählt</numerusform>
            <numerusform>%n Zellen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell of this background colour selected</source>
        <translation>1 Zelle mit dieser Hintergrundfarbe ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n cells of this background colour selected</source>
        <translation>
            <numerusform>%n Zelle mit dieser Hintergrundfarbe ausgewählt</numerusform>
            <numerusform>%n Zellen mit dieser Hintergrundfarbe ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the cells whose symbol, quick info or element information contains:</source>
        <translation>Die Zellen auswählen, deren Symbol, Kurzinfo oder Elementinformation Folgendes enthält:</translation>
    </message>
    <message>
        <source>No cell contains “%1”; the selection is as it was.</source>
        <translation>Keine Zelle enthält „%1“; die Auswahl bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>1 cell containing “%1” selected</source>
        <translation>1 Zelle mit „%1“ ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n cells containing “%1” selected</source>
        <translation>
            <numerusform>%n Zelle mit „%1“ ausgewählt</numerusform>
            <numerusform>%n Zellen mit „%1“ ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Werkzeugkasten</translation>
    </message>
    <message>
        <source>The table&apos;s context menu (right click, Menu key or Shift+F10)</source>
        <translation>Kontextmenü der Tabelle (Rechtsklick, Menütaste oder Umschalt+F10)</translation>
    </message>
</context>
<context>
    <name>fj::EditorModel</name>
    <message>
        <source>The password could not be protected: the system gave no secure random numbers. Please try again.</source>
        <translation>Das Passwort konnte nicht geschützt werden: Das System lieferte keine sicheren Zufallszahlen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store. Please use Western European letters, digits and signs only.</source>
        <translation>Das Passwort enthält ein Zeichen, das eine FJD-Datei nicht speichern kann. Bitte verwenden Sie nur westeuropäische Buchstaben, Ziffern und Zeichen.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not be loaded.</source>
        <translation>Das Passwort konnte nicht geschützt werden: Die Kryptografie-Bibliothek %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not compute its digest. Please try again.</source>
        <translation>Das Passwort konnte nicht geschützt werden: Die Kryptografie-Bibliothek %1 konnte seinen Hashwert nicht berechnen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Type a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>Bitte eine Webfarbe wie #FF8000 eingeben, Rot zuerst. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>“%1” is not a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>„%1“ ist keine Webfarbe wie #FF8000, Rot zuerst. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>fj::ElementFile</name>
    <message>
        <source>This file does not have the FJDv1.0 header</source>
        <translation>Diese Datei hat keinen FJDv1.0-Dateikopf</translation>
    </message>
    <message>
        <source>This file does not have the FJDv1.0 format</source>
        <translation>Diese Datei hat nicht das FJDv1.0-Format</translation>
    </message>
</context>
<context>
    <name>fj::EntryTopics</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Ordnungszahl / Name</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Relative Atommasse</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Smp. / Sdp. (Erstarrung)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Schale / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Spezifisches Gewicht</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Entdecker, Jahr</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotope</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Weitere Anmerkungen</translation>
    </message>
</context>
<context>
    <name>fj::Export</name>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>The table was not exported: the form is told by the file name&apos;s extension, which is one of %1.</source>
        <translation>Die Tabelle wurde nicht exportiert: Das Format ergibt sich aus der Endung des Dateinamens, die eine dieser sein muss: %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 ist bereits vorhanden.
Ersetzen?</translation>
    </message>
    <message>
        <source>The table was not exported to %1.

%2</source>
        <translation>Die Tabelle wurde nicht nach %1 exportiert.

%2</translation>
    </message>
</context>
<context>
    <name>fj::ExportDialog</name>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>&amp;Legend of the named colours</source>
        <translation>&amp;Legende der benannten Farben</translation>
    </message>
</context>
<context>
    <name>fj::ExportForms</name>
    <message>
        <source>the scale must lie between %1 and %2</source>
        <translation>der Maßstab muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the stored password could not be turned into a digest</source>
        <translation>das gespeicherte Passwort konnte nicht in einen Hashwert umgewandelt werden</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>PDF page to print</source>
        <translation>PDF-Seite zum Drucken</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>XLSX workbook</source>
        <translation>XLSX-Arbeitsmappe</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
</context>
<context>
    <name>fj::FileAccess</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>ein Link</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>a link, which is not followed here</source>
        <translation>ein Link, dem hier nicht gefolgt wird</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>more than %1, far larger than such a file</source>
        <translation>mehr als %1, weit größer als eine solche Datei</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>fj::FileCommands</name>
    <message>
        <source>Save changes to current file?</source>
        <translation>Änderungen an der aktuellen Datei speichern?</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Die Datei %1 wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>This FJD file is protected.  Please enter the password:</source>
        <translation>Diese FJD-Datei ist geschützt.  Bitte geben Sie das Passwort ein:</translation>
    </message>
    <message>
        <source>Forjan could not open this file because the entered password was wrong.</source>
        <translation>Forjan konnte diese Datei nicht öffnen, weil das eingegebene Passwort falsch war.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The table was not saved to %1.

%2</source>
        <translation>Die Tabelle wurde nicht in %1 gespeichert.

%2</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not be loaded.</source>
        <translation>Forjan konnte diese Datei nicht öffnen: Ihr Passwort muss geschützt werden, und die Kryptografie-Bibliothek %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the system gave no secure random numbers. Please try again.</source>
        <translation>Forjan konnte diese Datei nicht öffnen: Ihr Passwort muss geschützt werden, und das System lieferte keine sicheren Zufallszahlen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not compute its digest.</source>
        <translation>Forjan konnte diese Datei nicht öffnen: Ihr Passwort muss geschützt werden, und die Kryptografie-Bibliothek %1 konnte seinen Hashwert nicht berechnen.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: the cryptography library %1, which checks passwords, could not be loaded.</source>
        <translation>Forjan konnte diese Datei nicht öffnen: Die Kryptografie-Bibliothek %1, die Passwörter prüft, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Tables from a spreadsheet or fjd</source>
        <translation>Tabellen aus einer Tabellenkalkulation oder fjd</translation>
    </message>
    <message>
        <source>Only tables as .xlsx, .csv or .json can be imported.</source>
        <translation>Nur Tabellen als .xlsx, .csv oder .json können importiert werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.

%2</source>
        <translation>Die Datei %1 konnte nicht importiert werden.

%2</translation>
    </message>
</context>
<context>
    <name>fj::HelpWindow</name>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Pfeiltasten, Pos1, Ende</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Von Zelle zu Zelle gehen</translation>
    </message>
    <message>
        <source>Shift with an arrow key, Home or End</source>
        <translation>Umschalt mit einer Pfeiltaste, Pos1 oder Ende</translation>
    </message>
    <message>
        <source>Select the cells on the way</source>
        <translation>Die Zellen auf dem Weg auswählen</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Go to the cell whose symbol or name begins so</source>
        <translation>Zur Zelle gehen, deren Symbol oder Name so beginnt</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Edit the current cell&apos;s symbol</source>
        <translation>Das Symbol der aktuellen Zelle bearbeiten</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>Open the current cell&apos;s context menu</source>
        <translation>Das Kontextmenü der aktuellen Zelle öffnen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Stop dragging cells</source>
        <translation>Das Ziehen von Zellen abbrechen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the boxes of a window</source>
        <translation>Von Feld zu Feld eines Fensters gehen</translation>
    </message>
    <message>
        <source>Return in a web colour box</source>
        <translation>Eingabetaste in einem Webfarbenfeld</translation>
    </message>
    <message>
        <source>Apply the colour, as Change does</source>
        <translation>Die Farbe übernehmen, wie „Ändern“</translation>
    </message>
    <message>
        <source>Click a cell</source>
        <translation>Eine Zelle anklicken</translation>
    </message>
    <message>
        <source>Select it and show it in the properties window</source>
        <translation>Sie auswählen und im Eigenschaftenfenster zeigen</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Strg+Klick</translation>
    </message>
    <message>
        <source>Add a cell to the selection, or take it out</source>
        <translation>Eine Zelle zur Auswahl hinzufügen oder herausnehmen</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Umschalt+Klick</translation>
    </message>
    <message>
        <source>Select the rectangle from the last cell clicked</source>
        <translation>Das Rechteck ab der zuletzt angeklickten Zelle auswählen</translation>
    </message>
    <message>
        <source>Drag cells</source>
        <translation>Zellen ziehen</translation>
    </message>
    <message>
        <source>Move them; with Ctrl held at the drop, copy them</source>
        <translation>Sie verschieben; mit gedrückter Strg-Taste beim Ablegen kopieren</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>The cell&apos;s context menu</source>
        <translation>Das Kontextmenü der Zelle</translation>
    </message>
    <message>
        <source>Click a colour square</source>
        <translation>Ein Farbfeld anklicken</translation>
    </message>
    <message>
        <source>Give the selected cells that colour</source>
        <translation>Den ausgewählten Zellen diese Farbe geben</translation>
    </message>
    <message>
        <source>Double-click a swatch, or …</source>
        <translation>Doppelklick auf ein Farbmuster, oder …</translation>
    </message>
    <message>
        <source>Choose any colour</source>
        <translation>Eine beliebige Farbe wählen</translation>
    </message>
    <message>
        <source>Drop an FJD file on the table</source>
        <translation>Eine FJD-Datei auf der Tabelle ablegen</translation>
    </message>
    <message>
        <source>Open it, as Open File does</source>
        <translation>Sie öffnen, wie „Öffnen“</translation>
    </message>
    <message>
        <source>Move between the cells and show their information</source>
        <translation>Von Zelle zu Zelle gehen und ihre Informationen zeigen</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Into the description window and back</source>
        <translation>Ins Beschreibungsfenster und zurück</translation>
    </message>
    <message>
        <source>Leave the presentation</source>
        <translation>Die Präsentation verlassen</translation>
    </message>
    <message>
        <source>Point at a cell</source>
        <translation>Auf eine Zelle zeigen</translation>
    </message>
    <message>
        <source>Show its quick info and its information</source>
        <translation>Ihre Kurzinfo und ihre Informationen zeigen</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Open it, as Open... does</source>
        <translation>Sie öffnen, wie „Öffnen...“</translation>
    </message>
    <message>
        <source>Forjan - Help</source>
        <translation>Forjan - Hilfe</translation>
    </message>
    <message>
        <source>Lumora - Help</source>
        <translation>Lumora - Hilfe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
</context>
<context>
    <name>fj::PresentationWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
</context>
<context>
    <name>fj::PropertiesWindow</name>
    <message>
        <source>Forjan - Element ID # %1</source>
        <translation>Forjan - Element-ID # %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Kurzinfo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Background color, six hexadecimal digits, blue first</source>
        <translation>Hintergrundfarbe, sechs Hexadezimalziffern, Blau zuerst</translation>
    </message>
    <message>
        <source>Foreground color, six hexadecimal digits, blue first</source>
        <translation>Textfarbe, sechs Hexadezimalziffern, Blau zuerst</translation>
    </message>
    <message>
        <source>Forjan - Element ID #1</source>
        <translation>Forjan - Element-ID #1</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Pick the background color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Foreground Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Pick the text color</source>
        <translation>Textfarbe wählen</translation>
    </message>
    <message>
        <source>Forjan - Properties</source>
        <translation>Forjan - Eigenschaften</translation>
    </message>
    <message>
        <source>Visible/Enabled</source>
        <translation>Sichtbar/Aktiviert</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes</source>
        <translation>%1: %2 von %3 Bytes</translation>
    </message>
    <message>
        <source>, %1 over</source>
        <translation>, %1 zu viel</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store</source>
        <translation>Das Passwort enthält ein Zeichen, das eine FJD-Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>The password cannot be stored</source>
        <translation>Passwort nicht speicherbar</translation>
    </message>
    <message>
        <source>“%1” (U+%2) cannot be stored in an FJD file</source>
        <translation>„%1“ (U+%2) kann nicht in einer FJD-Datei gespeichert werden</translation>
    </message>
    <message>
        <source>“%1” cannot be stored</source>
        <translation>„%1“ nicht speicherbar</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Header texts</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Six hexadecimal digits in the order blue, green, red</source>
        <translation>Sechs Hexadezimalziffern in der Reihenfolge Blau, Grün, Rot</translation>
    </message>
    <message>
        <source>blue, green, red</source>
        <translation>Blau, Grün, Rot</translation>
    </message>
    <message>
        <source>Password protected</source>
        <translation>Passwortgeschützt</translation>
    </message>
    <message>
        <source>Use standard element Information</source>
        <translation>Standard-Elementinfo verwenden</translation>
    </message>
    <message>
        <source>Element Information</source>
        <translation>Elementinformationen</translation>
    </message>
    <message>
        <source>Background color %1</source>
        <translation>Hintergrundfarbe %1</translation>
    </message>
    <message>
        <source>Foreground color %1</source>
        <translation>Vordergrundfarbe %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n Zelle ausgewählt</numerusform>
            <numerusform>%n Zellen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 over</source>
        <translation>%1: %2 zu viel</translation>
    </message>
    <message>
        <source>The colour as a web colour, red first, such as #FF8000: type one and press Return or Change</source>
        <translation>Die Farbe als Webfarbe, Rot zuerst, etwa #FF8000: eine eingeben und Eingabe oder „Ändern“ drücken</translation>
    </message>
    <message>
        <source>Background web colour</source>
        <translation>Hintergrund als Webfarbe</translation>
    </message>
    <message>
        <source>Foreground web colour</source>
        <translation>Textfarbe als Webfarbe</translation>
    </message>
    <message>
        <source>red, green, blue</source>
        <translation>Rot, Grün, Blau</translation>
    </message>
</context>
<context>
    <name>fj::Recovery</name>
    <message>
        <source>no state folder is known (neither XDG_STATE_HOME nor HOME names one)</source>
        <translation>kein Zustandsordner ist bekannt (weder XDG_STATE_HOME noch HOME nennt einen)</translation>
    </message>
    <message>
        <source>%1 cannot be entered: %2</source>
        <translation>%1 kann nicht betreten werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is a link, which is not followed</source>
        <translation>%1 ist ein Link, dem nicht gefolgt wird</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users may write to %1</source>
        <translation>andere Benutzer dürfen in %1 schreiben</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 kann nicht privat gemacht werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 holds too many recovery files</source>
        <translation>der Ordner %1 enthält zu viele Wiederherstellungsdateien</translation>
    </message>
    <message>
        <source>Your changes are not being kept for recovery: %1</source>
        <translation>Ihre Änderungen werden nicht für die Wiederherstellung aufbewahrt: %1</translation>
    </message>
    <message>
        <source>Your changes are kept for recovery again.</source>
        <translation>Ihre Änderungen werden wieder für die Wiederherstellung aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files in %1 do not read back as tables and were not loaded: %2.</source>
        <translation>
            <numerusform>%n Wiederherstellungsdatei in %1 lässt sich nicht als Tabelle lesen und wurde nicht geladen: %2.</numerusform>
            <numerusform>%n Wiederherstellungsdateien in %1 lassen sich nicht als Tabelle lesen und wurden nicht geladen: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were set aside with the ending .damaged.</source>
        <translation>Sie wurden mit der Endung .damaged beiseitegelegt.</translation>
    </message>
    <message>
        <source>Recovery is off: %1. Unsaved changes are not kept if Forjan ends unexpectedly.</source>
        <translation>Wiederherstellung ist aus: %1. Nicht gespeicherte Änderungen gehen verloren, wenn Forjan unerwartet endet.</translation>
    </message>
    <message>
        <source>a new table</source>
        <translation>eine neue Tabelle</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

The file has changed since: another program or person saved it. The recovered table gets no file name, so Save File asks where to save it.

Recover the unsaved changes?</source>
        <translation>Forjan wurde beendet, ohne die Änderungen an %1 zu speichern, zuletzt vorgenommen am %2.

Die Datei wurde seitdem geändert: Ein anderes Programm oder eine andere Person hat sie gespeichert. Die wiederhergestellte Tabelle erhält keinen Dateinamen, daher fragt Datei speichern, wohin sie gespeichert werden soll.

Die nicht gespeicherten Änderungen wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>fj::SaveFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>%1, not a regular file; nothing was written</source>
        <translation>%1, keine normale Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>a kernel file (under /proc, /sys or the like); nothing was written</source>
        <translation>eine Kerneldatei (unter /proc, /sys o. Ä.); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>a link to %1, which does not exist; no file is made through a link, so nothing was written</source>
        <translation>eine Verknüpfung auf %1, das es nicht gibt; über eine Verknüpfung wird keine Datei angelegt, es wurde also nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in the shared folder %2; it is not followed, so nothing was written</source>
        <translation>%1 ist eine Verknüpfung, die ein anderer Benutzer im gemeinsamen Ordner %2 angelegt hat; ihr wird nicht gefolgt, es wurde also nichts geschrieben</translation>
    </message>
    <message>
        <source>the folder %1 does not allow a new file; save elsewhere</source>
        <translation>der Ordner %1 erlaubt keine neue Datei; speichern Sie an einem anderen Ort</translation>
    </message>
    <message>
        <source>the file&apos;s access list could not be kept: %1</source>
        <translation>die Zugriffsliste der Datei konnte nicht erhalten werden: %1</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes could not be read: %1</source>
        <translation>die erweiterten Attribute der Datei konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the extended attribute %1 could not be kept: %2</source>
        <translation>das erweiterte Attribut %1 konnte nicht erhalten werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 is immutable: nothing in it may change; nothing was written</source>
        <translation>der Ordner %1 ist unveränderlich: nichts darin darf sich ändern; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the folder %1 is append-only: no file in it may be replaced; nothing was written</source>
        <translation>in den Ordner %1 darf nur angefügt werden: keine Datei darin darf ersetzt werden; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the file may not be replaced (it is immutable or append-only); nothing was written</source>
        <translation>die Datei darf nicht ersetzt werden (sie ist unveränderlich oder nur zum Anfügen); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>a link, which is not followed here; nothing was written</source>
        <translation>ein Link, dem hier nicht gefolgt wird; es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>fj::ScreenCheck</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1 might not yield the most optimal results.</source>
        <translation>Dieses Programm ist für eine Auflösung von 1024x768 oder höher ausgelegt. Die aktuelle Auflösung von %1 liefert möglicherweise keine optimalen Ergebnisse.</translation>
    </message>
    <message>
        <source>Continue?  Choosing No will launch Control Panel.</source>
        <translation>Fortfahren?  „Nein“ öffnet die Bildschirmeinstellungen.</translation>
    </message>
</context>
<context>
    <name>fj::TableLook</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Erstellt von %1 am %2</translation>
    </message>
</context>
<context>
    <name>fj::TableWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Forjan - Periodic Table of Elements</source>
        <translation>Forjan - Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; F6 goes to the description and back.</source>
        <translation>Die Pfeiltasten, Pos1 und Ende wechseln zwischen den Zellen; F6 wechselt zur Beschreibung und zurück.</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; Return edits the symbol.</source>
        <translation>Die Pfeiltasten, Pos1 und Ende wechseln zwischen den Zellen; die Eingabetaste bearbeitet das Symbol.</translation>
    </message>
</context>
<context>
    <name>fj::ToolBoxWindow</name>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save File &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;View All</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Start a new table (%1)</source>
        <translation>Eine neue Tabelle beginnen (%1)</translation>
    </message>
    <message>
        <source>Open a table from a file (%1)</source>
        <translation>Eine Tabelle aus einer Datei öffnen (%1)</translation>
    </message>
    <message>
        <source>Save the table to its file (%1)</source>
        <translation>Die Tabelle in ihre Datei speichern (%1)</translation>
    </message>
    <message>
        <source>Save the table to a file of a new name (%1)</source>
        <translation>Die Tabelle unter einem neuen Namen speichern (%1)</translation>
    </message>
    <message>
        <source>Show all the editor&apos;s windows (%1)</source>
        <translation>Alle Fenster des Editors zeigen (%1)</translation>
    </message>
    <message>
        <source>End the editor (%1)</source>
        <translation>Den Editor beenden (%1)</translation>
    </message>
</context>
<context>
    <name>fj::ViewerApp</name>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Die Datei %1 wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Default Lumora file DEFAULT.FJD not found!</source>
        <translation>Die Lumora-Standarddatei DEFAULT.FJD wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>&amp;Präsentation</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.
%1</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul konnte nicht geladen werden.
%1</translation>
    </message>
    <message>
        <source>The table could not be printed on %1.</source>
        <translation>Die Tabelle konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menü „%1“</translation>
    </message>
</context>
<context>
    <name>fj::ViewerDescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Elementeigenschaften</translation>
    </message>
</context>
<context>
    <name>fj::WebPage</name>
    <message>
        <source>en</source>
        <comment>The language of this catalogue as a web page names it: de, fr, pt-BR.</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Element information</source>
        <translation>Angaben zum Element</translation>
    </message>
    <message>
        <source>Point at a cell, tap it, or move to it with the arrow keys to see what it holds.</source>
        <translation>Zeigen Sie auf eine Zelle, tippen Sie sie an oder gehen Sie mit den Pfeiltasten zu ihr, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>This page shows its table with JavaScript, which is turned off.</source>
        <translation>Diese Seite zeigt ihre Tabelle mit JavaScript, das ausgeschaltet ist.</translation>
    </message>
</context>
<context>
    <name>fj::WriteFault</name>
    <message>
        <source>element %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>quick-info line</source>
        <translation>Kurzinfozeile</translation>
    </message>
    <message>
        <source>maker&apos;s name</source>
        <translation>Name des Erstellers</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>The maker&apos;s name, date and password together need</source>
        <translation>Name des Erstellers, Datum und Passwort brauchen zusammen</translation>
    </message>
    <message>
        <source>The texts of %1 together need</source>
        <translation>Die Texte von %1 brauchen zusammen</translation>
    </message>
    <message>
        <source>%1 %2 bytes, %3 more than the %4 that fit.</source>
        <translation>%1 %2 Bytes, %3 mehr als die %4, die hineinpassen.</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Das Feld „%1“</translation>
    </message>
    <message>
        <source>The %1 of %2</source>
        <translation>Das Feld „%1“ von %2</translation>
    </message>
    <message>
        <source>%1 holds the character “%2” (U+%3), which an FJD file cannot store.</source>
        <translation>%1 enthält das Zeichen „%2“ (U+%3), das eine FJD-Datei nicht speichern kann.</translation>
    </message>
</context>
</TS>
