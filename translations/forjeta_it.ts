<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>fj::AboutWindow</name>
    <message>
        <source>Lumora - About</source>
        <translation>Lumora - Informazioni</translation>
    </message>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Guarda la tavola periodica degli</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>elementi come vuoi vederla!</translation>
    </message>
    <message>
        <source>This version of Lumora, LU1.0 is compatible with FJDv1.0 files created by FJ1.0</source>
        <translation>Questa versione di Lumora, LU1.0, è compatibile con i file FJDv1.0 creati con FJ1.0</translation>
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
        <translation>vuota, %1</translation>
    </message>
    <message>
        <source>top row, column %1</source>
        <translation>riga in alto, colonna %1</translation>
    </message>
    <message>
        <source>period %1, group %2</source>
        <translation>periodo %1, gruppo %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>periodo %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>gruppo %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosta</translation>
    </message>
    <message>
        <source>Element ID # %1</source>
        <translation>ID elemento # %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Cella vuota</translation>
    </message>
</context>
<context>
    <name>fj::ContrastHint</name>
    <message>
        <source>Low contrast: the text colour and the background colour are %1:1 apart; 3:1 or more reads well.</source>
        <translation>Contrasto basso: il colore del testo e quello dello sfondo sono a %1:1; da 3:1 in su si legge bene.</translation>
    </message>
    <message>
        <source>Low contrast</source>
        <translation>Contrasto basso</translation>
    </message>
</context>
<context>
    <name>fj::DescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Proprietà dell&apos;elemento</translation>
    </message>
</context>
<context>
    <name>fj::Desktop</name>
    <message>
        <source>Forjan Files</source>
        <translation>File di Forjan</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>fj::EditorApp</name>
    <message>
        <source>Forjan - Background Color</source>
        <translation>Forjan - Colore di sfondo</translation>
    </message>
    <message>
        <source>Forjan - Foreground Color</source>
        <translation>Forjan - Colore del testo</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was not loaded.</source>
        <translation>Il file di recupero %1 non si legge come una tabella e non è stato caricato.</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was set aside as %2.</source>
        <translation>Il file di recupero %1 non si legge come una tabella ed è stato messo da parte come %2.</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

Recover the unsaved changes?</source>
        <translation>Forjan è terminato senza salvare le modifiche a %1, fatte l&apos;ultima volta il %2.

Recuperare le modifiche non salvate?</translation>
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
        <source>C&amp;lear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Nascondi</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cella %1</translation>
    </message>
    <message>
        <source>1 cell copied</source>
        <translation>1 cella copiata</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied</source>
        <translation>
            <numerusform>%n cella copiata</numerusform>
            <numerusform>%n celle copiate</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cut</source>
        <translation>1 cella tagliata</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cut</source>
        <translation>
            <numerusform>%n cella tagliata</numerusform>
            <numerusform>%n celle tagliate</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cleared</source>
        <translation>1 cella svuotata</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cleared</source>
        <translation>
            <numerusform>%n cella svuotata</numerusform>
            <numerusform>%n celle svuotate</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells of a table.</source>
        <translation>Non è stato incollato nulla: gli appunti non contengono celle di una tabella.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.</source>
        <translation>Non è stato incollato nulla: un blocco di %1 per %2 celle in %3 uscirebbe dal bordo della tabella.</translation>
    </message>
    <message>
        <source>1 cell pasted at %1</source>
        <translation>1 cella incollata in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells pasted at %1</source>
        <translation>
            <numerusform>%n cella incollata in %1</numerusform>
            <numerusform>%n celle incollate in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was copied: the cells would run past the edge of the table.</source>
        <translation>Non è stato copiato nulla: le celle uscirebbero dal bordo della tabella.</translation>
    </message>
    <message>
        <source>Nothing was moved: the cells would run past the edge of the table.</source>
        <translation>Non è stato spostato nulla: le celle uscirebbero dal bordo della tabella.</translation>
    </message>
    <message>
        <source>1 cell copied to %1</source>
        <translation>1 cella copiata in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied to %1</source>
        <translation>
            <numerusform>%n cella copiata in %1</numerusform>
            <numerusform>%n celle copiate in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell moved to %1</source>
        <translation>1 cella spostata in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells moved to %1</source>
        <translation>
            <numerusform>%n cella spostata in %1</numerusform>
            <numerusform>%n celle spostate in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Select Same C&amp;olour</source>
        <translation>Seleziona stesso c&amp;olore</translation>
    </message>
    <message>
        <source>Select &amp;Matching...</source>
        <translation>Seleziona &amp;per testo...</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cella selezionata</numerusform>
            <numerusform>%n celle selezionate</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell of this background colour selected</source>
        <translation>1 cella di questo colore di sfondo selezionata</translation>
    </message>
    <message numerus="yes">
        <source>%n cells of this background colour selected</source>
        <translation>
            <numerusform>%n cella di questo colore di sfondo selezionata</numerusform>
            <numerusform>%n celle di questo colore di sfondo selezionate</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the cells whose symbol, quick info or element information contains:</source>
        <translation>Seleziona le celle il cui simbolo, info rapida o informazioni dell&apos;elemento contengono:</translation>
    </message>
    <message>
        <source>No cell contains “%1”; the selection is as it was.</source>
        <translation>Nessuna cella contiene «%1»; la selezione resta com&apos;era.</translation>
    </message>
    <message>
        <source>1 cell containing “%1” selected</source>
        <translation>1 cella contenente «%1» selezionata</translation>
    </message>
    <message numerus="yes">
        <source>%n cells containing “%1” selected</source>
        <translation>
            <numerusform>%n cella contenente «%1» selezionata</numerusform>
            <numerusform>%n celle contenenti «%1» selezionate</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>The table&apos;s context menu (right click, Menu key or Shift+F10)</source>
        <translation>Menu contestuale della tavola (clic destro, tasto menu o Maiusc+F10)</translation>
    </message>
</context>
<context>
    <name>fj::EditorModel</name>
    <message>
        <source>The password could not be protected: the system gave no secure random numbers. Please try again.</source>
        <translation>Impossibile proteggere la password: il sistema non ha fornito numeri casuali sicuri. Riprova.</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store. Please use Western European letters, digits and signs only.</source>
        <translation>La password contiene un carattere che un file FJD non può memorizzare. Usa solo lettere, cifre e segni dell&apos;Europa occidentale.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not be loaded.</source>
        <translation>Non è stato possibile proteggere la password: non è stato possibile caricare la libreria crittografica %1.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not compute its digest. Please try again.</source>
        <translation>Non è stato possibile proteggere la password: la libreria crittografica %1 non ha potuto calcolarne l&apos;impronta. Riprova.</translation>
    </message>
    <message>
        <source>Type a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>Digitare un colore web come #FF8000, rosso per primo. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>“%1” is not a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>«%1» non è un colore web come #FF8000, rosso per primo. Non è stato cambiato nulla.</translation>
    </message>
</context>
<context>
    <name>fj::ElementFile</name>
    <message>
        <source>This file does not have the FJDv1.0 header</source>
        <translation>Questo file non ha l&apos;intestazione FJDv1.0</translation>
    </message>
    <message>
        <source>This file does not have the FJDv1.0 format</source>
        <translation>Questo file non ha il formato FJDv1.0</translation>
    </message>
</context>
<context>
    <name>fj::EntryTopics</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Numero atomico / Nome</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Massa atomica relativa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusione / Ebollizione</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Strato / Orbitale</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Peso specifico</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Scopritore, Anno</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopi</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Altri commenti</translation>
    </message>
</context>
<context>
    <name>fj::Export</name>
    <message>
        <source>Export Table</source>
        <translation>Esporta la tavola</translation>
    </message>
    <message>
        <source>The table was not exported: the form is told by the file name&apos;s extension, which is one of %1.</source>
        <translation>La tavola non è stata esportata: il formato è dato dall&apos;estensione del nome del file, che deve essere una di queste: %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>The table was not exported to %1.

%2</source>
        <translation>La tavola non è stata esportata in %1.

%2</translation>
    </message>
</context>
<context>
    <name>fj::ExportDialog</name>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Scala:</translation>
    </message>
    <message>
        <source>&amp;Legend of the named colours</source>
        <translation>&amp;Legenda dei colori con nome</translation>
    </message>
</context>
<context>
    <name>fj::ExportForms</name>
    <message>
        <source>the scale must lie between %1 and %2</source>
        <translation>la scala deve essere compresa tra %1 e %2</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>non è stato possibile disegnare l&apos;immagine</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>non è stato possibile disegnare la pagina</translation>
    </message>
    <message>
        <source>the stored password could not be turned into a digest</source>
        <translation>non è stato possibile trasformare la password salvata in un&apos;impronta</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Immagine SVG</translation>
    </message>
    <message>
        <source>PDF page to print</source>
        <translation>Pagina PDF da stampare</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Foglio di calcolo CSV</translation>
    </message>
    <message>
        <source>XLSX workbook</source>
        <translation>Cartella di lavoro XLSX</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un collegamento</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>a link, which is not followed here</source>
        <translation>un collegamento, che qui non viene seguito</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, non un file regolare</translation>
    </message>
    <message>
        <source>more than %1, far larger than such a file</source>
        <translation>più di %1, molto più grande di un tale file</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>errore di lettura: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Il file %1 non può essere letto: %2</translation>
    </message>
</context>
<context>
    <name>fj::FileCommands</name>
    <message>
        <source>Save changes to current file?</source>
        <translation>Salvare le modifiche al file corrente?</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Il file %1 non è stato trovato!</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>This FJD file is protected.  Please enter the password:</source>
        <translation>Questo file FJD è protetto.  Inserisci la password:</translation>
    </message>
    <message>
        <source>Forjan could not open this file because the entered password was wrong.</source>
        <translation>Forjan non ha potuto aprire questo file perché la password inserita era errata.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>The table was not saved to %1.

%2</source>
        <translation>La tavola non è stata salvata in %1.

%2</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not be loaded.</source>
        <translation>Forjan non ha potuto aprire questo file: la sua password deve essere protetta e non è stato possibile caricare la libreria crittografica %1.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the system gave no secure random numbers. Please try again.</source>
        <translation>Forjan non ha potuto aprire questo file: la sua password deve essere protetta e il sistema non ha fornito numeri casuali sicuri. Riprova.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not compute its digest.</source>
        <translation>Forjan non ha potuto aprire questo file: la sua password deve essere protetta e la libreria crittografica %1 non ha potuto calcolarne l&apos;impronta.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: the cryptography library %1, which checks passwords, could not be loaded.</source>
        <translation>Forjan non ha potuto aprire questo file: non è stato possibile caricare la libreria crittografica %1, che verifica le password.</translation>
    </message>
    <message>
        <source>Tables from a spreadsheet or fjd</source>
        <translation>Tabelle da un foglio di calcolo o da fjd</translation>
    </message>
    <message>
        <source>Only tables as .xlsx, .csv or .json can be imported.</source>
        <translation>Si possono importare solo tabelle in .xlsx, .csv o .json.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.

%2</source>
        <translation>Non è stato possibile importare il file %1.

%2</translation>
    </message>
</context>
<context>
    <name>fj::HelpWindow</name>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Tasti freccia, Home, Fine</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Spostarsi tra le celle</translation>
    </message>
    <message>
        <source>Shift with an arrow key, Home or End</source>
        <translation>Maiusc con un tasto freccia, Home o Fine</translation>
    </message>
    <message>
        <source>Select the cells on the way</source>
        <translation>Selezionare le celle lungo il percorso</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Lettere e cifre</translation>
    </message>
    <message>
        <source>Go to the cell whose symbol or name begins so</source>
        <translation>Andare alla cella il cui simbolo o nome inizia così</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Edit the current cell&apos;s symbol</source>
        <translation>Modificare il simbolo della cella corrente</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tasto menu, Maiusc+F10</translation>
    </message>
    <message>
        <source>Open the current cell&apos;s context menu</source>
        <translation>Aprire il menu contestuale della cella corrente</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Stop dragging cells</source>
        <translation>Interrompere il trascinamento delle celle</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Move between the boxes of a window</source>
        <translation>Spostarsi tra le caselle di una finestra</translation>
    </message>
    <message>
        <source>Return in a web colour box</source>
        <translation>Invio in una casella di colore web</translation>
    </message>
    <message>
        <source>Apply the colour, as Change does</source>
        <translation>Applicare il colore, come «Cambia»</translation>
    </message>
    <message>
        <source>Click a cell</source>
        <translation>Fare clic su una cella</translation>
    </message>
    <message>
        <source>Select it and show it in the properties window</source>
        <translation>Selezionarla e mostrarla nella finestra delle proprietà</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Ctrl+clic</translation>
    </message>
    <message>
        <source>Add a cell to the selection, or take it out</source>
        <translation>Aggiungere una cella alla selezione, o toglierla</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Maiusc+clic</translation>
    </message>
    <message>
        <source>Select the rectangle from the last cell clicked</source>
        <translation>Selezionare il rettangolo dall’ultima cella cliccata</translation>
    </message>
    <message>
        <source>Drag cells</source>
        <translation>Trascinare celle</translation>
    </message>
    <message>
        <source>Move them; with Ctrl held at the drop, copy them</source>
        <translation>Spostarle; con Ctrl premuto al rilascio, copiarle</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>The cell&apos;s context menu</source>
        <translation>Il menu contestuale della cella</translation>
    </message>
    <message>
        <source>Click a colour square</source>
        <translation>Fare clic su un quadratino di colore</translation>
    </message>
    <message>
        <source>Give the selected cells that colour</source>
        <translation>Dare quel colore alle celle selezionate</translation>
    </message>
    <message>
        <source>Double-click a swatch, or …</source>
        <translation>Doppio clic su un campione, o …</translation>
    </message>
    <message>
        <source>Choose any colour</source>
        <translation>Scegliere un colore qualsiasi</translation>
    </message>
    <message>
        <source>Drop an FJD file on the table</source>
        <translation>Rilasciare un file FJD sulla tavola</translation>
    </message>
    <message>
        <source>Open it, as Open File does</source>
        <translation>Aprirlo, come «Apri»</translation>
    </message>
    <message>
        <source>Move between the cells and show their information</source>
        <translation>Spostarsi tra le celle e mostrarne le informazioni</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Into the description window and back</source>
        <translation>Nella finestra della descrizione e ritorno</translation>
    </message>
    <message>
        <source>Leave the presentation</source>
        <translation>Uscire dalla presentazione</translation>
    </message>
    <message>
        <source>Point at a cell</source>
        <translation>Puntare una cella</translation>
    </message>
    <message>
        <source>Show its quick info and its information</source>
        <translation>Mostrarne l’info rapida e le informazioni</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+rotellina</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Ingrandire o rimpicciolire</translation>
    </message>
    <message>
        <source>Open it, as Open... does</source>
        <translation>Aprirlo, come «Apri...»</translation>
    </message>
    <message>
        <source>Forjan - Help</source>
        <translation>Forjan - Guida</translation>
    </message>
    <message>
        <source>Lumora - Help</source>
        <translation>Lumora - Guida</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>fj::PresentationWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
</context>
<context>
    <name>fj::PropertiesWindow</name>
    <message>
        <source>Forjan - Element ID # %1</source>
        <translation>Forjan - ID elemento # %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Info rapida</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Background color, six hexadecimal digits, blue first</source>
        <translation>Colore di sfondo, sei cifre esadecimali, prima il blu</translation>
    </message>
    <message>
        <source>Foreground color, six hexadecimal digits, blue first</source>
        <translation>Colore del testo, sei cifre esadecimali, prima il blu</translation>
    </message>
    <message>
        <source>Forjan - Element ID #1</source>
        <translation>Forjan - ID elemento #1</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Pick the background color</source>
        <translation>Scegli il colore di sfondo</translation>
    </message>
    <message>
        <source>Foreground Color:</source>
        <translation>Colore del testo:</translation>
    </message>
    <message>
        <source>Pick the text color</source>
        <translation>Scegli il colore del testo</translation>
    </message>
    <message>
        <source>Forjan - Properties</source>
        <translation>Forjan - Proprietà</translation>
    </message>
    <message>
        <source>Visible/Enabled</source>
        <translation>Visibile/Attivo</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes</source>
        <translation>%1: %2 di %3 byte</translation>
    </message>
    <message>
        <source>, %1 over</source>
        <translation>, %1 in più</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store</source>
        <translation>La password contiene un carattere che un file FJD non può memorizzare</translation>
    </message>
    <message>
        <source>The password cannot be stored</source>
        <translation>Password non memorizzabile</translation>
    </message>
    <message>
        <source>“%1” (U+%2) cannot be stored in an FJD file</source>
        <translation>«%1» (U+%2) non può essere memorizzato in un file FJD</translation>
    </message>
    <message>
        <source>“%1” cannot be stored</source>
        <translation>«%1» non memorizzabile</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Header texts</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Six hexadecimal digits in the order blue, green, red</source>
        <translation>Sei cifre esadecimali nell&apos;ordine blu, verde, rosso</translation>
    </message>
    <message>
        <source>blue, green, red</source>
        <translation>blu, verde, rosso</translation>
    </message>
    <message>
        <source>Password protected</source>
        <translation>Protetto da password</translation>
    </message>
    <message>
        <source>Use standard element Information</source>
        <translation>Usa info standard elemento</translation>
    </message>
    <message>
        <source>Element Information</source>
        <translation>Informazioni elemento</translation>
    </message>
    <message>
        <source>Background color %1</source>
        <translation>Colore di sfondo %1</translation>
    </message>
    <message>
        <source>Foreground color %1</source>
        <translation>Colore di primo piano %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cella selezionata</numerusform>
            <numerusform>%n celle selezionate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 over</source>
        <translation>%1: %2 in più</translation>
    </message>
    <message>
        <source>The colour as a web colour, red first, such as #FF8000: type one and press Return or Change</source>
        <translation>Il colore come colore web, rosso per primo, come #FF8000: digitarne uno e premere Invio o «Cambia»</translation>
    </message>
    <message>
        <source>Background web colour</source>
        <translation>Colore web dello sfondo</translation>
    </message>
    <message>
        <source>Foreground web colour</source>
        <translation>Colore web del testo</translation>
    </message>
    <message>
        <source>red, green, blue</source>
        <translation>rosso, verde, blu</translation>
    </message>
</context>
<context>
    <name>fj::Recovery</name>
    <message>
        <source>no state folder is known (neither XDG_STATE_HOME nor HOME names one)</source>
        <translation>nessuna cartella di stato è nota (né XDG_STATE_HOME né HOME ne indicano una)</translation>
    </message>
    <message>
        <source>%1 cannot be entered: %2</source>
        <translation>impossibile entrare in %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>%1 is a link, which is not followed</source>
        <translation>%1 è un collegamento, che non viene seguito</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 non può essere aperta: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>other users may write to %1</source>
        <translation>altri utenti possono scrivere in %1</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 non può essere resa privata: %2</translation>
    </message>
    <message>
        <source>the folder %1 holds too many recovery files</source>
        <translation>la cartella %1 contiene troppi file di recupero</translation>
    </message>
    <message>
        <source>Your changes are not being kept for recovery: %1</source>
        <translation>Le modifiche non vengono conservate per il recupero: %1</translation>
    </message>
    <message>
        <source>Your changes are kept for recovery again.</source>
        <translation>Le modifiche vengono di nuovo conservate per il recupero.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files in %1 do not read back as tables and were not loaded: %2.</source>
        <translation>
            <numerusform>%n file di recupero in %1 non si legge come una tabella e non è stato caricato: %2.</numerusform>
            <numerusform>%n file di recupero in %1 non si leggono come tabelle e non sono stati caricati: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were set aside with the ending .damaged.</source>
        <translation>Sono stati messi da parte con la terminazione .damaged.</translation>
    </message>
    <message>
        <source>Recovery is off: %1. Unsaved changes are not kept if Forjan ends unexpectedly.</source>
        <translation>Il recupero è disattivato: %1. Le modifiche non salvate non vengono conservate se Forjan termina inaspettatamente.</translation>
    </message>
    <message>
        <source>a new table</source>
        <translation>una nuova tabella</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

The file has changed since: another program or person saved it. The recovered table gets no file name, so Save File asks where to save it.

Recover the unsaved changes?</source>
        <translation>Forjan è terminato senza salvare le modifiche a %1, fatte l&apos;ultima volta il %2.

Il file è cambiato da allora: un altro programma o un&apos;altra persona lo ha salvato. La tabella recuperata non ha un nome di file, quindi Salva chiederà dove salvarla.

Recuperare le modifiche non salvate?</translation>
    </message>
</context>
<context>
    <name>fj::SaveFile</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>%1, not a regular file; nothing was written</source>
        <translation>%1, non è un file regolare; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>a kernel file (under /proc, /sys or the like); nothing was written</source>
        <translation>un file del kernel (sotto /proc, /sys o simili); non è stato scritto nulla</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>a link to %1, which does not exist; no file is made through a link, so nothing was written</source>
        <translation>un collegamento a %1, che non esiste; nessun file viene creato attraverso un collegamento, quindi non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in the shared folder %2; it is not followed, so nothing was written</source>
        <translation>%1 è un collegamento creato da un altro utente nella cartella condivisa %2; non viene seguito, quindi non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the folder %1 does not allow a new file; save elsewhere</source>
        <translation>la cartella %1 non consente un nuovo file; salvare altrove</translation>
    </message>
    <message>
        <source>the file&apos;s access list could not be kept: %1</source>
        <translation>non è stato possibile mantenere l&apos;elenco di accesso del file: %1</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes could not be read: %1</source>
        <translation>non è stato possibile leggere gli attributi estesi del file: %1</translation>
    </message>
    <message>
        <source>the extended attribute %1 could not be kept: %2</source>
        <translation>non è stato possibile mantenere l&apos;attributo esteso %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 is immutable: nothing in it may change; nothing was written</source>
        <translation>la cartella %1 è immutabile: nulla al suo interno può cambiare; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the folder %1 is append-only: no file in it may be replaced; nothing was written</source>
        <translation>la cartella %1 è di sola aggiunta: nessun file al suo interno può essere sostituito; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the file may not be replaced (it is immutable or append-only); nothing was written</source>
        <translation>il file non può essere sostituito (è immutabile o di sola aggiunta); non è stato scritto nulla</translation>
    </message>
    <message>
        <source>a link, which is not followed here; nothing was written</source>
        <translation>un collegamento, che qui non viene seguito; non è stato scritto nulla</translation>
    </message>
</context>
<context>
    <name>fj::ScreenCheck</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1 might not yield the most optimal results.</source>
        <translation>Questo programma è pensato per una risoluzione di 1024x768 o superiore. L&apos;attuale risoluzione di %1 potrebbe non dare risultati ottimali.</translation>
    </message>
    <message>
        <source>Continue?  Choosing No will launch Control Panel.</source>
        <translation>Continuare?  «No» apre le impostazioni dello schermo.</translation>
    </message>
</context>
<context>
    <name>fj::TableLook</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Creato da %1 il %2</translation>
    </message>
</context>
<context>
    <name>fj::TableWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Forjan - Periodic Table of Elements</source>
        <translation>Forjan - Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; F6 goes to the description and back.</source>
        <translation>I tasti freccia, Home e Fine spostano tra le celle; F6 passa alla descrizione e torna indietro.</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; Return edits the symbol.</source>
        <translation>I tasti freccia, Home e Fine spostano tra le celle; Invio modifica il simbolo.</translation>
    </message>
</context>
<context>
    <name>fj::ToolBoxWindow</name>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save File &amp;As</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>&amp;View All</source>
        <translation>&amp;Mostra tutto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Start a new table (%1)</source>
        <translation>Inizia una nuova tabella (%1)</translation>
    </message>
    <message>
        <source>Open a table from a file (%1)</source>
        <translation>Apri una tabella da un file (%1)</translation>
    </message>
    <message>
        <source>Save the table to its file (%1)</source>
        <translation>Salva la tabella nel suo file (%1)</translation>
    </message>
    <message>
        <source>Save the table to a file of a new name (%1)</source>
        <translation>Salva la tabella in un file con un nuovo nome (%1)</translation>
    </message>
    <message>
        <source>Show all the editor&apos;s windows (%1)</source>
        <translation>Mostra tutte le finestre dell&apos;editor (%1)</translation>
    </message>
    <message>
        <source>End the editor (%1)</source>
        <translation>Chiudi l&apos;editor (%1)</translation>
    </message>
</context>
<context>
    <name>fj::ViewerApp</name>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Comandi</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Il file %1 non è stato trovato!</translation>
    </message>
    <message>
        <source>Default Lumora file DEFAULT.FJD not found!</source>
        <translation>File predefinito di Lumora DEFAULT.FJD non trovato!</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni e&amp;ffettive</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>&amp;Presentazione</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Stampa la tavola</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.
%1</source>
        <translation>Impossibile stampare: non è stato possibile caricare il modulo di stampa.
%1</translation>
    </message>
    <message>
        <source>The table could not be printed on %1.</source>
        <translation>Non è stato possibile stampare la tabella su %1.</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Anteprima di s&amp;tampa...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menu «%1»</translation>
    </message>
</context>
<context>
    <name>fj::ViewerDescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Proprietà dell&apos;elemento</translation>
    </message>
</context>
<context>
    <name>fj::WebPage</name>
    <message>
        <source>en</source>
        <comment>The language of this catalogue as a web page names it: de, fr, pt-BR.</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Element information</source>
        <translation>Informazioni sull&apos;elemento</translation>
    </message>
    <message>
        <source>Point at a cell, tap it, or move to it with the arrow keys to see what it holds.</source>
        <translation>Indicate una cella, toccatela o raggiungetela con i tasti freccia per vedere che cosa contiene.</translation>
    </message>
    <message>
        <source>This page shows its table with JavaScript, which is turned off.</source>
        <translation>Questa pagina mostra la sua tavola con JavaScript, che è disattivato.</translation>
    </message>
</context>
<context>
    <name>fj::WriteFault</name>
    <message>
        <source>element %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>simbolo</translation>
    </message>
    <message>
        <source>quick-info line</source>
        <translation>riga di info rapida</translation>
    </message>
    <message>
        <source>maker&apos;s name</source>
        <translation>nome dell&apos;autore</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>voce %1</translation>
    </message>
    <message>
        <source>The maker&apos;s name, date and password together need</source>
        <translation>Nome dell&apos;autore, data e password richiedono in tutto</translation>
    </message>
    <message>
        <source>The texts of %1 together need</source>
        <translation>I testi dell&apos;%1 richiedono in tutto</translation>
    </message>
    <message>
        <source>%1 %2 bytes, %3 more than the %4 that fit.</source>
        <translation>%1 %2 byte, %3 in più dei %4 disponibili.</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Il campo «%1»</translation>
    </message>
    <message>
        <source>The %1 of %2</source>
        <translation>Nell&apos;%2, il campo «%1»</translation>
    </message>
    <message>
        <source>%1 holds the character “%2” (U+%3), which an FJD file cannot store.</source>
        <translation>%1 contiene il carattere «%2» (U+%3), che un file FJD non può memorizzare.</translation>
    </message>
</context>
</TS>
