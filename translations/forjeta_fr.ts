<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>fj::AboutWindow</name>
    <message>
        <source>Lumora - About</source>
        <translation>Lumora - À propos</translation>
    </message>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Voyez le tableau périodique des</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>éléments comme vous le voulez&#xa0;!</translation>
    </message>
    <message>
        <source>This version of Lumora, LU1.0 is compatible with FJDv1.0 files created by FJ1.0</source>
        <translation>Cette version de Lumora, LU1.0, est compatible avec les fichiers FJDv1.0 créés par FJ1.0</translation>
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
        <translation>vide, %1</translation>
    </message>
    <message>
        <source>top row, column %1</source>
        <translation>rangée du haut, colonne %1</translation>
    </message>
    <message>
        <source>period %1, group %2</source>
        <translation>période %1, groupe %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>période %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>groupe %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>Element ID # %1</source>
        <translation>ID d&apos;élément # %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Case vide</translation>
    </message>
</context>
<context>
    <name>fj::ContrastHint</name>
    <message>
        <source>Low contrast: the text colour and the background colour are %1:1 apart; 3:1 or more reads well.</source>
        <translation>Contraste faible&#xa0;: la couleur du texte et celle du fond ne sont qu&apos;à %1:1&#xa0;; à partir de 3:1, le texte se lit bien.</translation>
    </message>
    <message>
        <source>Low contrast</source>
        <translation>Contraste faible</translation>
    </message>
</context>
<context>
    <name>fj::DescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Propriétés de l&apos;élément</translation>
    </message>
</context>
<context>
    <name>fj::Desktop</name>
    <message>
        <source>Forjan Files</source>
        <translation>Fichiers Forjan</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>fj::EditorApp</name>
    <message>
        <source>Forjan - Background Color</source>
        <translation>Forjan - Couleur de fond</translation>
    </message>
    <message>
        <source>Forjan - Foreground Color</source>
        <translation>Forjan - Couleur du texte</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was not loaded.</source>
        <translation>Le fichier de récupération %1 ne se lit pas comme un tableau et n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was set aside as %2.</source>
        <translation>Le fichier de récupération %1 ne se lit pas comme un tableau et a été mis de côté sous le nom %2.</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

Recover the unsaved changes?</source>
        <translation>Forjan s&apos;est arrêté sans enregistrer les modifications de %1, faites pour la dernière fois le %2.

Récupérer les modifications non enregistrées&#xa0;?</translation>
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
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cellule %1</translation>
    </message>
    <message>
        <source>1 cell copied</source>
        <translation>1 cellule copiée</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied</source>
        <translation>
            <numerusform>%n cellule copiée</numerusform>
            <numerusform>%n cellules copiées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cut</source>
        <translation>1 cellule coupée</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cut</source>
        <translation>
            <numerusform>%n cellule coupée</numerusform>
            <numerusform>%n cellules coupées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cleared</source>
        <translation>1 cellule effacée</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cleared</source>
        <translation>
            <numerusform>%n cellule effacée</numerusform>
            <numerusform>%n cellules effacées</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells of a table.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le presse-papiers ne contient aucune cellule de tableau.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.</source>
        <translation>Rien n&apos;a été collé&#xa0;: un bloc de %1 sur %2 cellules en %3 dépasserait le bord du tableau.</translation>
    </message>
    <message>
        <source>1 cell pasted at %1</source>
        <translation>1 cellule collée en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells pasted at %1</source>
        <translation>
            <numerusform>%n cellule collée en %1</numerusform>
            <numerusform>%n cellules collées en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was copied: the cells would run past the edge of the table.</source>
        <translation>Rien n&apos;a été copié&#xa0;: les cellules dépasseraient le bord du tableau.</translation>
    </message>
    <message>
        <source>Nothing was moved: the cells would run past the edge of the table.</source>
        <translation>Rien n&apos;a été déplacé&#xa0;: les cellules dépasseraient le bord du tableau.</translation>
    </message>
    <message>
        <source>1 cell copied to %1</source>
        <translation>1 cellule copiée vers %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied to %1</source>
        <translation>
            <numerusform>%n cellule copiée vers %1</numerusform>
            <numerusform>%n cellules copiées vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell moved to %1</source>
        <translation>1 cellule déplacée vers %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells moved to %1</source>
        <translation>
            <numerusform>%n cellule déplacée vers %1</numerusform>
            <numerusform>%n cellules déplacées vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select Same C&amp;olour</source>
        <translation>Sélectionner la même cou&amp;leur</translation>
    </message>
    <message>
        <source>Select &amp;Matching...</source>
        <translation>Sélectionner &amp;par texte...</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cellule sélectionnée</numerusform>
            <numerusform>%n cellules sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell of this background colour selected</source>
        <translation>1 cellule de cette couleur de fond sélectionnée</translation>
    </message>
    <message numerus="yes">
        <source>%n cells of this background colour selected</source>
        <translation>
            <numerusform>%n cellule de cette couleur de fond sélectionnée</numerusform>
            <numerusform>%n cellules de cette couleur de fond sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the cells whose symbol, quick info or element information contains:</source>
        <translation>Sélectionner les cellules dont le symbole, l’info rapide ou les informations de l’élément contiennent&#xa0;:</translation>
    </message>
    <message>
        <source>No cell contains “%1”; the selection is as it was.</source>
        <translation>Aucune cellule ne contient «&#xa0;%1&#xa0;»&#xa0;; la sélection reste inchangée.</translation>
    </message>
    <message>
        <source>1 cell containing “%1” selected</source>
        <translation>1 cellule contenant «&#xa0;%1&#xa0;» sélectionnée</translation>
    </message>
    <message numerus="yes">
        <source>%n cells containing “%1” selected</source>
        <translation>
            <numerusform>%n cellule contenant «&#xa0;%1&#xa0;» sélectionnée</numerusform>
            <numerusform>%n cellules contenant «&#xa0;%1&#xa0;» sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Boîte à outils</translation>
    </message>
    <message>
        <source>The table&apos;s context menu (right click, Menu key or Shift+F10)</source>
        <translation>Menu contextuel du tableau (clic droit, touche Menu ou Maj+F10)</translation>
    </message>
</context>
<context>
    <name>fj::EditorModel</name>
    <message>
        <source>The password could not be protected: the system gave no secure random numbers. Please try again.</source>
        <translation>Le mot de passe n&apos;a pas pu être protégé&#xa0;: le système n&apos;a fourni aucun nombre aléatoire sûr. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store. Please use Western European letters, digits and signs only.</source>
        <translation>Le mot de passe contient un caractère qu&apos;un fichier FJD ne peut pas enregistrer. Utilisez uniquement des lettres, chiffres et signes d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not be loaded.</source>
        <translation>Le mot de passe n&apos;a pas pu être protégé&#xa0;: la bibliothèque de cryptographie %1 n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not compute its digest. Please try again.</source>
        <translation>Le mot de passe n&apos;a pas pu être protégé&#xa0;: la bibliothèque de cryptographie %1 n&apos;a pas pu calculer son empreinte. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Type a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>Saisissez une couleur web comme #FF8000, rouge en premier. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>“%1” is not a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur web comme #FF8000, rouge en premier. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>fj::ElementFile</name>
    <message>
        <source>This file does not have the FJDv1.0 header</source>
        <translation>Ce fichier n&apos;a pas l&apos;en-tête FJDv1.0</translation>
    </message>
    <message>
        <source>This file does not have the FJDv1.0 format</source>
        <translation>Ce fichier n&apos;a pas le format FJDv1.0</translation>
    </message>
</context>
<context>
    <name>fj::EntryTopics</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Numéro atomique / Nom</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Masse atomique relative</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusion / Ébull. (Solidif.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Couche / Orbitale</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Découvreur, Année</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Autres remarques</translation>
    </message>
</context>
<context>
    <name>fj::Export</name>
    <message>
        <source>Export Table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>The table was not exported: the form is told by the file name&apos;s extension, which is one of %1.</source>
        <translation>Le tableau n&apos;a pas été exporté : le format se déduit de l&apos;extension du nom de fichier, qui doit être l&apos;une de celles-ci : %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 existe déjà.
Le remplacer ?</translation>
    </message>
    <message>
        <source>The table was not exported to %1.

%2</source>
        <translation>Le tableau n&apos;a pas été exporté vers %1.

%2</translation>
    </message>
</context>
<context>
    <name>fj::ExportDialog</name>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>&amp;Legend of the named colours</source>
        <translation>&amp;Légende des couleurs nommées</translation>
    </message>
</context>
<context>
    <name>fj::ExportForms</name>
    <message>
        <source>the scale must lie between %1 and %2</source>
        <translation>l&apos;échelle doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>l&apos;image n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>the stored password could not be turned into a digest</source>
        <translation>le mot de passe enregistré n&apos;a pas pu être converti en empreinte</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>PDF page to print</source>
        <translation>Page PDF à imprimer</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Feuille de calcul CSV</translation>
    </message>
    <message>
        <source>XLSX workbook</source>
        <translation>Classeur XLSX</translation>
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
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>a link, which is not followed here</source>
        <translation>un lien, qui n’est pas suivi ici</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>more than %1, far larger than such a file</source>
        <translation>plus de %1, bien plus qu’un tel fichier</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erreur de lecture : %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>fj::FileCommands</name>
    <message>
        <source>Save changes to current file?</source>
        <translation>Enregistrer les modifications du fichier actuel&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Le fichier %1 est introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>This FJD file is protected.  Please enter the password:</source>
        <translation>Ce fichier FJD est protégé.  Veuillez saisir le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Forjan could not open this file because the entered password was wrong.</source>
        <translation>Forjan n&apos;a pas pu ouvrir ce fichier car le mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The table was not saved to %1.

%2</source>
        <translation>Le tableau n&apos;a pas été enregistré dans %1.

%2</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not be loaded.</source>
        <translation>Forjan n&apos;a pas pu ouvrir ce fichier&#xa0;: son mot de passe doit être protégé, et la bibliothèque de cryptographie %1 n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the system gave no secure random numbers. Please try again.</source>
        <translation>Forjan n&apos;a pas pu ouvrir ce fichier&#xa0;: son mot de passe doit être protégé, et le système n&apos;a fourni aucun nombre aléatoire sûr. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not compute its digest.</source>
        <translation>Forjan n&apos;a pas pu ouvrir ce fichier&#xa0;: son mot de passe doit être protégé, et la bibliothèque de cryptographie %1 n&apos;a pas pu calculer son empreinte.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: the cryptography library %1, which checks passwords, could not be loaded.</source>
        <translation>Forjan n&apos;a pas pu ouvrir ce fichier&#xa0;: la bibliothèque de cryptographie %1, qui vérifie les mots de passe, n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Tables from a spreadsheet or fjd</source>
        <translation>Tableaux d&apos;un tableur ou de fjd</translation>
    </message>
    <message>
        <source>Only tables as .xlsx, .csv or .json can be imported.</source>
        <translation>Seuls les tableaux en .xlsx, .csv ou .json peuvent être importés.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être importé.

%2</translation>
    </message>
</context>
<context>
    <name>fj::HelpWindow</name>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Touches fléchées, Début, Fin</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Passer d’une cellule à l’autre</translation>
    </message>
    <message>
        <source>Shift with an arrow key, Home or End</source>
        <translation>Maj avec une touche fléchée, Début ou Fin</translation>
    </message>
    <message>
        <source>Select the cells on the way</source>
        <translation>Sélectionner les cellules au passage</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Lettres et chiffres</translation>
    </message>
    <message>
        <source>Go to the cell whose symbol or name begins so</source>
        <translation>Aller à la cellule dont le symbole ou le nom commence ainsi</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Edit the current cell&apos;s symbol</source>
        <translation>Modifier le symbole de la cellule courante</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Touche Menu, Maj+F10</translation>
    </message>
    <message>
        <source>Open the current cell&apos;s context menu</source>
        <translation>Ouvrir le menu contextuel de la cellule courante</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Stop dragging cells</source>
        <translation>Arrêter de faire glisser des cellules</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the boxes of a window</source>
        <translation>Passer d’un champ à l’autre d’une fenêtre</translation>
    </message>
    <message>
        <source>Return in a web colour box</source>
        <translation>Entrée dans un champ de couleur web</translation>
    </message>
    <message>
        <source>Apply the colour, as Change does</source>
        <translation>Appliquer la couleur, comme « Modifier »</translation>
    </message>
    <message>
        <source>Click a cell</source>
        <translation>Cliquer sur une cellule</translation>
    </message>
    <message>
        <source>Select it and show it in the properties window</source>
        <translation>La sélectionner et l’afficher dans la fenêtre des propriétés</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Ctrl+clic</translation>
    </message>
    <message>
        <source>Add a cell to the selection, or take it out</source>
        <translation>Ajouter une cellule à la sélection, ou l’en retirer</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Maj+clic</translation>
    </message>
    <message>
        <source>Select the rectangle from the last cell clicked</source>
        <translation>Sélectionner le rectangle depuis la dernière cellule cliquée</translation>
    </message>
    <message>
        <source>Drag cells</source>
        <translation>Faire glisser des cellules</translation>
    </message>
    <message>
        <source>Move them; with Ctrl held at the drop, copy them</source>
        <translation>Les déplacer ; avec Ctrl enfoncée au dépôt, les copier</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>The cell&apos;s context menu</source>
        <translation>Le menu contextuel de la cellule</translation>
    </message>
    <message>
        <source>Click a colour square</source>
        <translation>Cliquer sur un carré de couleur</translation>
    </message>
    <message>
        <source>Give the selected cells that colour</source>
        <translation>Donner cette couleur aux cellules sélectionnées</translation>
    </message>
    <message>
        <source>Double-click a swatch, or …</source>
        <translation>Double-clic sur un échantillon, ou …</translation>
    </message>
    <message>
        <source>Choose any colour</source>
        <translation>Choisir n’importe quelle couleur</translation>
    </message>
    <message>
        <source>Drop an FJD file on the table</source>
        <translation>Déposer un fichier FJD sur le tableau</translation>
    </message>
    <message>
        <source>Open it, as Open File does</source>
        <translation>L’ouvrir, comme « Ouvrir »</translation>
    </message>
    <message>
        <source>Move between the cells and show their information</source>
        <translation>Passer d’une cellule à l’autre et afficher leurs informations</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Into the description window and back</source>
        <translation>Vers la fenêtre de description et retour</translation>
    </message>
    <message>
        <source>Leave the presentation</source>
        <translation>Quitter la présentation</translation>
    </message>
    <message>
        <source>Point at a cell</source>
        <translation>Pointer une cellule</translation>
    </message>
    <message>
        <source>Show its quick info and its information</source>
        <translation>Afficher son info rapide et ses informations</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+molette</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Zoomer ou dézoomer</translation>
    </message>
    <message>
        <source>Open it, as Open... does</source>
        <translation>L’ouvrir, comme « Ouvrir... »</translation>
    </message>
    <message>
        <source>Forjan - Help</source>
        <translation>Forjan - Aide</translation>
    </message>
    <message>
        <source>Lumora - Help</source>
        <translation>Lumora - Aide</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
</context>
<context>
    <name>fj::PresentationWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
</context>
<context>
    <name>fj::PropertiesWindow</name>
    <message>
        <source>Forjan - Element ID # %1</source>
        <translation>Forjan - ID d&apos;élément # %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Info rapide</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Background color, six hexadecimal digits, blue first</source>
        <translation>Couleur de fond, six chiffres hexadécimaux, bleu en premier</translation>
    </message>
    <message>
        <source>Foreground color, six hexadecimal digits, blue first</source>
        <translation>Couleur du texte, six chiffres hexadécimaux, bleu en premier</translation>
    </message>
    <message>
        <source>Forjan - Element ID #1</source>
        <translation>Forjan - ID d&apos;élément #1</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <source>Pick the background color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>Foreground Color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Pick the text color</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>Forjan - Properties</source>
        <translation>Forjan - Propriétés</translation>
    </message>
    <message>
        <source>Visible/Enabled</source>
        <translation>Visible/Activé</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes</source>
        <translation>%1&#xa0;: %2 sur %3 octets</translation>
    </message>
    <message>
        <source>, %1 over</source>
        <translation>, %1 en trop</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store</source>
        <translation>Le mot de passe contient un caractère qu&apos;un fichier FJD ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>The password cannot be stored</source>
        <translation>Mot de passe non enregistrable</translation>
    </message>
    <message>
        <source>“%1” (U+%2) cannot be stored in an FJD file</source>
        <translation>«&#xa0;%1&#xa0;» (U+%2) ne peut pas être enregistré dans un fichier FJD</translation>
    </message>
    <message>
        <source>“%1” cannot be stored</source>
        <translation>«&#xa0;%1&#xa0;» non enregistrable</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Header texts</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Six hexadecimal digits in the order blue, green, red</source>
        <translation>Six chiffres hexadécimaux dans l&apos;ordre bleu, vert, rouge</translation>
    </message>
    <message>
        <source>blue, green, red</source>
        <translation>bleu, vert, rouge</translation>
    </message>
    <message>
        <source>Password protected</source>
        <translation>Protégé par mot de passe</translation>
    </message>
    <message>
        <source>Use standard element Information</source>
        <translation>Infos standard de l&apos;élément</translation>
    </message>
    <message>
        <source>Element Information</source>
        <translation>Informations sur l&apos;élément</translation>
    </message>
    <message>
        <source>Background color %1</source>
        <translation>Couleur de fond %1</translation>
    </message>
    <message>
        <source>Foreground color %1</source>
        <translation>Couleur de premier plan %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cellule sélectionnée</numerusform>
            <numerusform>%n cellules sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 over</source>
        <translation>%1&#xa0;: %2 en trop</translation>
    </message>
    <message>
        <source>The colour as a web colour, red first, such as #FF8000: type one and press Return or Change</source>
        <translation>La couleur en couleur web, rouge en premier, comme #FF8000&#xa0;: saisissez-en une et appuyez sur Entrée ou «&#xa0;Modifier&#xa0;»</translation>
    </message>
    <message>
        <source>Background web colour</source>
        <translation>Couleur web du fond</translation>
    </message>
    <message>
        <source>Foreground web colour</source>
        <translation>Couleur web du texte</translation>
    </message>
    <message>
        <source>red, green, blue</source>
        <translation>rouge, vert, bleu</translation>
    </message>
</context>
<context>
    <name>fj::Recovery</name>
    <message>
        <source>no state folder is known (neither XDG_STATE_HOME nor HOME names one)</source>
        <translation>aucun dossier d’état n’est connu (ni XDG_STATE_HOME ni HOME n’en désigne un)</translation>
    </message>
    <message>
        <source>%1 cannot be entered: %2</source>
        <translation>impossible d’entrer dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>%1 n’a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>%1 is a link, which is not followed</source>
        <translation>%1 est un lien, qui n’est pas suivi</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>other users may write to %1</source>
        <translation>d’autres utilisateurs peuvent écrire dans %1</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 ne peut pas être rendu privé : %2</translation>
    </message>
    <message>
        <source>the folder %1 holds too many recovery files</source>
        <translation>le dossier %1 contient trop de fichiers de récupération</translation>
    </message>
    <message>
        <source>Your changes are not being kept for recovery: %1</source>
        <translation>Vos modifications ne sont pas conservées pour la récupération : %1</translation>
    </message>
    <message>
        <source>Your changes are kept for recovery again.</source>
        <translation>Vos modifications sont de nouveau conservées pour la récupération.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files in %1 do not read back as tables and were not loaded: %2.</source>
        <translation>
            <numerusform>%n fichier de récupération dans %1 ne se lit pas comme un tableau et n’a pas été chargé : %2.</numerusform>
            <numerusform>%n fichiers de récupération dans %1 ne se lisent pas comme des tableaux et n’ont pas été chargés : %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were set aside with the ending .damaged.</source>
        <translation>Ils ont été mis de côté avec l’extension .damaged.</translation>
    </message>
    <message>
        <source>Recovery is off: %1. Unsaved changes are not kept if Forjan ends unexpectedly.</source>
        <translation>La récupération est désactivée : %1. Les modifications non enregistrées ne sont pas conservées si Forjan s’arrête inopinément.</translation>
    </message>
    <message>
        <source>a new table</source>
        <translation>un nouveau tableau</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

The file has changed since: another program or person saved it. The recovered table gets no file name, so Save File asks where to save it.

Recover the unsaved changes?</source>
        <translation>Forjan s&apos;est arrêté sans enregistrer les modifications de %1, faites pour la dernière fois le %2.

Le fichier a changé depuis : un autre programme ou une autre personne l’a enregistré. Le tableau récupéré n’a pas de nom de fichier : Enregistrer demandera où l’enregistrer.

Récupérer les modifications non enregistrées ?</translation>
    </message>
</context>
<context>
    <name>fj::SaveFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, not a regular file; nothing was written</source>
        <translation>%1, pas un fichier ordinaire&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>a kernel file (under /proc, /sys or the like); nothing was written</source>
        <translation>un fichier du noyau (sous /proc, /sys ou similaire)&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>a link to %1, which does not exist; no file is made through a link, so nothing was written</source>
        <translation>un lien vers %1, qui n&apos;existe pas&#xa0;; aucun fichier n&apos;est créé à travers un lien, donc rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in the shared folder %2; it is not followed, so nothing was written</source>
        <translation>%1 est un lien créé par un autre utilisateur dans le dossier partagé %2&#xa0;; il n&apos;est pas suivi, donc rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the folder %1 does not allow a new file; save elsewhere</source>
        <translation>le dossier %1 n&apos;accepte pas de nouveau fichier&#xa0;; enregistrez ailleurs</translation>
    </message>
    <message>
        <source>the file&apos;s access list could not be kept: %1</source>
        <translation>la liste d&apos;accès du fichier n&apos;a pas pu être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes could not be read: %1</source>
        <translation>les attributs étendus du fichier n&apos;ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>the extended attribute %1 could not be kept: %2</source>
        <translation>l&apos;attribut étendu %1 n&apos;a pas pu être conservé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 is immutable: nothing in it may change; nothing was written</source>
        <translation>le dossier %1 est immuable : rien ne peut y changer ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>the folder %1 is append-only: no file in it may be replaced; nothing was written</source>
        <translation>le dossier %1 est en ajout seul : aucun fichier ne peut y être remplacé ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>the file may not be replaced (it is immutable or append-only); nothing was written</source>
        <translation>le fichier ne peut pas être remplacé (il est immuable ou en ajout seul) ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>a link, which is not followed here; nothing was written</source>
        <translation>un lien, qui n’est pas suivi ici ; rien n’a été écrit</translation>
    </message>
</context>
<context>
    <name>fj::ScreenCheck</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1 might not yield the most optimal results.</source>
        <translation>Ce programme est conçu pour une résolution de 1024x768 ou plus. La résolution actuelle de %1 risque de ne pas donner les meilleurs résultats.</translation>
    </message>
    <message>
        <source>Continue?  Choosing No will launch Control Panel.</source>
        <translation>Continuer&#xa0;?  «&#xa0;Non&#xa0;» ouvre les réglages de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>fj::TableLook</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Créé par %1 le %2</translation>
    </message>
</context>
<context>
    <name>fj::TableWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Forjan - Periodic Table of Elements</source>
        <translation>Forjan - Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; F6 goes to the description and back.</source>
        <translation>Les touches fléchées, Début et Fin passent d&apos;une case à l&apos;autre&#xa0;; F6 va à la description et revient.</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; Return edits the symbol.</source>
        <translation>Les touches fléchées, Début et Fin passent d&apos;une case à l&apos;autre&#xa0;; Entrée modifie le symbole.</translation>
    </message>
</context>
<context>
    <name>fj::ToolBoxWindow</name>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save File &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;View All</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Start a new table (%1)</source>
        <translation>Commencer un nouveau tableau (%1)</translation>
    </message>
    <message>
        <source>Open a table from a file (%1)</source>
        <translation>Ouvrir un tableau depuis un fichier (%1)</translation>
    </message>
    <message>
        <source>Save the table to its file (%1)</source>
        <translation>Enregistrer le tableau dans son fichier (%1)</translation>
    </message>
    <message>
        <source>Save the table to a file of a new name (%1)</source>
        <translation>Enregistrer le tableau sous un nouveau nom (%1)</translation>
    </message>
    <message>
        <source>Show all the editor&apos;s windows (%1)</source>
        <translation>Afficher toutes les fenêtres de l&apos;éditeur (%1)</translation>
    </message>
    <message>
        <source>End the editor (%1)</source>
        <translation>Quitter l&apos;éditeur (%1)</translation>
    </message>
</context>
<context>
    <name>fj::ViewerApp</name>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Le fichier %1 est introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Default Lumora file DEFAULT.FJD not found!</source>
        <translation>Fichier Lumora par défaut DEFAULT.FJD introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>&amp;Présentation</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.
%1</source>
        <translation>Impression impossible&#xa0;: le module d&apos;impression n&apos;a pas pu être chargé.
%1</translation>
    </message>
    <message>
        <source>The table could not be printed on %1.</source>
        <translation>Le tableau n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menu « %1 »</translation>
    </message>
</context>
<context>
    <name>fj::ViewerDescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Propriétés de l&apos;élément</translation>
    </message>
</context>
<context>
    <name>fj::WebPage</name>
    <message>
        <source>en</source>
        <comment>The language of this catalogue as a web page names it: de, fr, pt-BR.</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Element information</source>
        <translation>Informations sur l&apos;élément</translation>
    </message>
    <message>
        <source>Point at a cell, tap it, or move to it with the arrow keys to see what it holds.</source>
        <translation>Pointez une case, touchez-la ou allez-y avec les flèches pour voir ce qu&apos;elle contient.</translation>
    </message>
    <message>
        <source>This page shows its table with JavaScript, which is turned off.</source>
        <translation>Cette page affiche son tableau avec JavaScript, qui est désactivé.</translation>
    </message>
</context>
<context>
    <name>fj::WriteFault</name>
    <message>
        <source>element %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>symbole</translation>
    </message>
    <message>
        <source>quick-info line</source>
        <translation>ligne d&apos;info rapide</translation>
    </message>
    <message>
        <source>maker&apos;s name</source>
        <translation>nom de l&apos;auteur</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>The maker&apos;s name, date and password together need</source>
        <translation>Le nom de l&apos;auteur, la date et le mot de passe nécessitent au total</translation>
    </message>
    <message>
        <source>The texts of %1 together need</source>
        <translation>Les textes de l&apos;%1 nécessitent au total</translation>
    </message>
    <message>
        <source>%1 %2 bytes, %3 more than the %4 that fit.</source>
        <translation>%1 %2 octets, soit %3 de plus que les %4 disponibles.</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Le champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 of %2</source>
        <translation>Le champ «&#xa0;%1&#xa0;» de l&apos;%2</translation>
    </message>
    <message>
        <source>%1 holds the character “%2” (U+%3), which an FJD file cannot store.</source>
        <translation>%1 contient le caractère «&#xa0;%2&#xa0;» (U+%3), qu&apos;un fichier FJD ne peut pas enregistrer.</translation>
    </message>
</context>
</TS>
