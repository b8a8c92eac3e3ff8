<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>fj::AboutWindow</name>
    <message>
        <source>Lumora - About</source>
        <translation>Lumora - Acerca de</translation>
    </message>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Vea la tabla periódica de los</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>elementos tal como usted la quiere ver</translation>
    </message>
    <message>
        <source>This version of Lumora, LU1.0 is compatible with FJDv1.0 files created by FJ1.0</source>
        <translation>Esta versión de Lumora, LU1.0, es compatible con los archivos FJDv1.0 creados con FJ1.0</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>fj::CellGrid</name>
    <message>
        <source>empty, %1</source>
        <translation>vacía, %1</translation>
    </message>
    <message>
        <source>top row, column %1</source>
        <translation>fila superior, columna %1</translation>
    </message>
    <message>
        <source>period %1, group %2</source>
        <translation>periodo %1, grupo %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>periodo %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grupo %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>Element ID # %1</source>
        <translation>ID de elemento # %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Celda vacía</translation>
    </message>
</context>
<context>
    <name>fj::ContrastHint</name>
    <message>
        <source>Low contrast: the text colour and the background colour are %1:1 apart; 3:1 or more reads well.</source>
        <translation>Contraste bajo: el color del texto y el del fondo están a %1:1; con 3:1 o más se lee bien.</translation>
    </message>
    <message>
        <source>Low contrast</source>
        <translation>Contraste bajo</translation>
    </message>
</context>
<context>
    <name>fj::DescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Propiedades del elemento</translation>
    </message>
</context>
<context>
    <name>fj::Desktop</name>
    <message>
        <source>Forjan Files</source>
        <translation>Archivos de Forjan</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>fj::EditorApp</name>
    <message>
        <source>Forjan - Background Color</source>
        <translation>Forjan - Color de fondo</translation>
    </message>
    <message>
        <source>Forjan - Foreground Color</source>
        <translation>Forjan - Color del texto</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was not loaded.</source>
        <translation>El archivo de recuperación %1 no se puede leer como una tabla y no se ha cargado.</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was set aside as %2.</source>
        <translation>El archivo de recuperación %1 no se puede leer como una tabla y se ha apartado como %2.</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

Recover the unsaved changes?</source>
        <translation>Forjan terminó sin guardar los cambios en %1, hechos por última vez el %2.

¿Recuperar los cambios no guardados?</translation>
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
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>celda %1</translation>
    </message>
    <message>
        <source>1 cell copied</source>
        <translation>1 celda copiada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied</source>
        <translation>
            <numerusform>%n celda copiada</numerusform>
            <numerusform>%n celdas copiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cut</source>
        <translation>1 celda cortada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cut</source>
        <translation>
            <numerusform>%n celda cortada</numerusform>
            <numerusform>%n celdas cortadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cleared</source>
        <translation>1 celda borrada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cleared</source>
        <translation>
            <numerusform>%n celda borrada</numerusform>
            <numerusform>%n celdas borradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells of a table.</source>
        <translation>No se pegó nada: el portapapeles no contiene celdas de una tabla.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.</source>
        <translation>No se pegó nada: un bloque de %1 por %2 celdas en %3 se saldría del borde de la tabla.</translation>
    </message>
    <message>
        <source>1 cell pasted at %1</source>
        <translation>1 celda pegada en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells pasted at %1</source>
        <translation>
            <numerusform>%n celda pegada en %1</numerusform>
            <numerusform>%n celdas pegadas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was copied: the cells would run past the edge of the table.</source>
        <translation>No se copió nada: las celdas se saldrían del borde de la tabla.</translation>
    </message>
    <message>
        <source>Nothing was moved: the cells would run past the edge of the table.</source>
        <translation>No se movió nada: las celdas se saldrían del borde de la tabla.</translation>
    </message>
    <message>
        <source>1 cell copied to %1</source>
        <translation>1 celda copiada a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied to %1</source>
        <translation>
            <numerusform>%n celda copiada a %1</numerusform>
            <numerusform>%n celdas copiadas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell moved to %1</source>
        <translation>1 celda movida a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells moved to %1</source>
        <translation>
            <numerusform>%n celda movida a %1</numerusform>
            <numerusform>%n celdas movidas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Se&amp;leccionar todo</translation>
    </message>
    <message>
        <source>Select Same C&amp;olour</source>
        <translation>Seleccionar el mi&amp;smo color</translation>
    </message>
    <message>
        <source>Select &amp;Matching...</source>
        <translation>Seleccionar por t&amp;exto...</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n celda seleccionada</numerusform>
            <numerusform>%n celdas seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell of this background colour selected</source>
        <translation>1 celda de este color de fondo seleccionada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells of this background colour selected</source>
        <translation>
            <numerusform>%n celda de este color de fondo seleccionada</numerusform>
            <numerusform>%n celdas de este color de fondo seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the cells whose symbol, quick info or element information contains:</source>
        <translation>Seleccionar las celdas cuyo símbolo, información rápida o información del elemento contiene:</translation>
    </message>
    <message>
        <source>No cell contains “%1”; the selection is as it was.</source>
        <translation>Ninguna celda contiene «%1»; la selección sigue como estaba.</translation>
    </message>
    <message>
        <source>1 cell containing “%1” selected</source>
        <translation>1 celda que contiene «%1» seleccionada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells containing “%1” selected</source>
        <translation>
            <numerusform>%n celda que contiene «%1» seleccionada</numerusform>
            <numerusform>%n celdas que contienen «%1» seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Caja de herramientas</translation>
    </message>
    <message>
        <source>The table&apos;s context menu (right click, Menu key or Shift+F10)</source>
        <translation>Menú contextual de la tabla (clic derecho, tecla de menú o Mayús+F10)</translation>
    </message>
</context>
<context>
    <name>fj::EditorModel</name>
    <message>
        <source>The password could not be protected: the system gave no secure random numbers. Please try again.</source>
        <translation>No se pudo proteger la contraseña: el sistema no proporcionó números aleatorios seguros. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store. Please use Western European letters, digits and signs only.</source>
        <translation>La contraseña contiene un carácter que un archivo FJD no puede guardar. Use solo letras, cifras y signos de Europa occidental.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not be loaded.</source>
        <translation>No se pudo proteger la contraseña: no se pudo cargar la biblioteca criptográfica %1.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not compute its digest. Please try again.</source>
        <translation>No se pudo proteger la contraseña: la biblioteca criptográfica %1 no pudo calcular su resumen. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Type a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>Escriba un color web como #FF8000, rojo primero. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>“%1” is not a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>«%1» no es un color web como #FF8000, rojo primero. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>fj::ElementFile</name>
    <message>
        <source>This file does not have the FJDv1.0 header</source>
        <translation>Este archivo no tiene la cabecera FJDv1.0</translation>
    </message>
    <message>
        <source>This file does not have the FJDv1.0 format</source>
        <translation>Este archivo no tiene el formato FJDv1.0</translation>
    </message>
</context>
<context>
    <name>fj::EntryTopics</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>N.º atómico / Nombre</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Masa atómica relativa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusión / Ebull. (Solidif.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Capa / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Peso específico</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Descubridor, Año</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Comentarios adicionales</translation>
    </message>
</context>
<context>
    <name>fj::Export</name>
    <message>
        <source>Export Table</source>
        <translation>Exportar la tabla</translation>
    </message>
    <message>
        <source>The table was not exported: the form is told by the file name&apos;s extension, which is one of %1.</source>
        <translation>La tabla no se ha exportado: el formato lo indica la extensión del nombre de archivo, que debe ser una de estas: %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 ya existe.
¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The table was not exported to %1.

%2</source>
        <translation>La tabla no se ha exportado a %1.

%2</translation>
    </message>
</context>
<context>
    <name>fj::ExportDialog</name>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>&amp;Legend of the named colours</source>
        <translation>&amp;Leyenda de los colores con nombre</translation>
    </message>
</context>
<context>
    <name>fj::ExportForms</name>
    <message>
        <source>the scale must lie between %1 and %2</source>
        <translation>la escala debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>no se pudo dibujar la imagen</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
    <message>
        <source>the stored password could not be turned into a digest</source>
        <translation>la contraseña guardada no se pudo convertir en un resumen</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>PDF page to print</source>
        <translation>Página PDF para imprimir</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Hoja de cálculo CSV</translation>
    </message>
    <message>
        <source>XLSX workbook</source>
        <translation>Libro XLSX</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>falta el nombre del archivo</translation>
    </message>
    <message>
        <source>a link, which is not followed here</source>
        <translation>un enlace, que aquí no se sigue</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, no un archivo normal</translation>
    </message>
    <message>
        <source>more than %1, far larger than such a file</source>
        <translation>más de %1, mucho más grande que un archivo así</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>error de lectura: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>fj::FileCommands</name>
    <message>
        <source>Save changes to current file?</source>
        <translation>¿Guardar los cambios en el archivo actual?</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>¡No se encontró el archivo %1!</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>This FJD file is protected.  Please enter the password:</source>
        <translation>Este archivo FJD está protegido.  Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Forjan could not open this file because the entered password was wrong.</source>
        <translation>Forjan no pudo abrir este archivo porque la contraseña introducida era incorrecta.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The table was not saved to %1.

%2</source>
        <translation>La tabla no se guardó en %1.

%2</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not be loaded.</source>
        <translation>Forjan no pudo abrir este archivo: su contraseña debe protegerse y no se pudo cargar la biblioteca criptográfica %1.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the system gave no secure random numbers. Please try again.</source>
        <translation>Forjan no pudo abrir este archivo: su contraseña debe protegerse y el sistema no proporcionó números aleatorios seguros. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not compute its digest.</source>
        <translation>Forjan no pudo abrir este archivo: su contraseña debe protegerse y la biblioteca criptográfica %1 no pudo calcular su resumen.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: the cryptography library %1, which checks passwords, could not be loaded.</source>
        <translation>Forjan no pudo abrir este archivo: no se pudo cargar la biblioteca criptográfica %1, que comprueba las contraseñas.</translation>
    </message>
    <message>
        <source>Tables from a spreadsheet or fjd</source>
        <translation>Tablas de una hoja de cálculo o de fjd</translation>
    </message>
    <message>
        <source>Only tables as .xlsx, .csv or .json can be imported.</source>
        <translation>Solo se pueden importar tablas en .xlsx, .csv o .json.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.

%2</source>
        <translation>No se pudo importar el archivo %1.

%2</translation>
    </message>
</context>
<context>
    <name>fj::HelpWindow</name>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Teclas de flecha, Inicio, Fin</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Moverse entre las celdas</translation>
    </message>
    <message>
        <source>Shift with an arrow key, Home or End</source>
        <translation>Mayús con una tecla de flecha, Inicio o Fin</translation>
    </message>
    <message>
        <source>Select the cells on the way</source>
        <translation>Seleccionar las celdas del camino</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras y cifras</translation>
    </message>
    <message>
        <source>Go to the cell whose symbol or name begins so</source>
        <translation>Ir a la celda cuyo símbolo o nombre empieza así</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Edit the current cell&apos;s symbol</source>
        <translation>Editar el símbolo de la celda actual</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tecla de menú, Mayús+F10</translation>
    </message>
    <message>
        <source>Open the current cell&apos;s context menu</source>
        <translation>Abrir el menú contextual de la celda actual</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Stop dragging cells</source>
        <translation>Dejar de arrastrar celdas</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Move between the boxes of a window</source>
        <translation>Moverse entre los campos de una ventana</translation>
    </message>
    <message>
        <source>Return in a web colour box</source>
        <translation>Intro en un campo de color web</translation>
    </message>
    <message>
        <source>Apply the colour, as Change does</source>
        <translation>Aplicar el color, como «Cambiar»</translation>
    </message>
    <message>
        <source>Click a cell</source>
        <translation>Hacer clic en una celda</translation>
    </message>
    <message>
        <source>Select it and show it in the properties window</source>
        <translation>Seleccionarla y mostrarla en la ventana de propiedades</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Ctrl+clic</translation>
    </message>
    <message>
        <source>Add a cell to the selection, or take it out</source>
        <translation>Añadir una celda a la selección, o quitarla</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Mayús+clic</translation>
    </message>
    <message>
        <source>Select the rectangle from the last cell clicked</source>
        <translation>Seleccionar el rectángulo desde la última celda pulsada</translation>
    </message>
    <message>
        <source>Drag cells</source>
        <translation>Arrastrar celdas</translation>
    </message>
    <message>
        <source>Move them; with Ctrl held at the drop, copy them</source>
        <translation>Moverlas; con Ctrl pulsada al soltar, copiarlas</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>The cell&apos;s context menu</source>
        <translation>El menú contextual de la celda</translation>
    </message>
    <message>
        <source>Click a colour square</source>
        <translation>Hacer clic en un cuadro de color</translation>
    </message>
    <message>
        <source>Give the selected cells that colour</source>
        <translation>Dar ese color a las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Double-click a swatch, or …</source>
        <translation>Doble clic en una muestra, o …</translation>
    </message>
    <message>
        <source>Choose any colour</source>
        <translation>Elegir cualquier color</translation>
    </message>
    <message>
        <source>Drop an FJD file on the table</source>
        <translation>Soltar un archivo FJD sobre la tabla</translation>
    </message>
    <message>
        <source>Open it, as Open File does</source>
        <translation>Abrirlo, como «Abrir»</translation>
    </message>
    <message>
        <source>Move between the cells and show their information</source>
        <translation>Moverse entre las celdas y mostrar su información</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Into the description window and back</source>
        <translation>A la ventana de descripción y de vuelta</translation>
    </message>
    <message>
        <source>Leave the presentation</source>
        <translation>Salir de la presentación</translation>
    </message>
    <message>
        <source>Point at a cell</source>
        <translation>Señalar una celda</translation>
    </message>
    <message>
        <source>Show its quick info and its information</source>
        <translation>Mostrar su información rápida y su información</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+rueda</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Acercar o alejar</translation>
    </message>
    <message>
        <source>Open it, as Open... does</source>
        <translation>Abrirlo, como «Abrir...»</translation>
    </message>
    <message>
        <source>Forjan - Help</source>
        <translation>Forjan - Ayuda</translation>
    </message>
    <message>
        <source>Lumora - Help</source>
        <translation>Lumora - Ayuda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
</context>
<context>
    <name>fj::PresentationWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
</context>
<context>
    <name>fj::PropertiesWindow</name>
    <message>
        <source>Forjan - Element ID # %1</source>
        <translation>Forjan - ID de elemento # %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Información rápida</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Background color, six hexadecimal digits, blue first</source>
        <translation>Color de fondo, seis dígitos hexadecimales, azul primero</translation>
    </message>
    <message>
        <source>Foreground color, six hexadecimal digits, blue first</source>
        <translation>Color del texto, seis dígitos hexadecimales, azul primero</translation>
    </message>
    <message>
        <source>Forjan - Element ID #1</source>
        <translation>Forjan - ID de elemento #1</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Pick the background color</source>
        <translation>Elegir el color de fondo</translation>
    </message>
    <message>
        <source>Foreground Color:</source>
        <translation>Color del texto:</translation>
    </message>
    <message>
        <source>Pick the text color</source>
        <translation>Elegir el color del texto</translation>
    </message>
    <message>
        <source>Forjan - Properties</source>
        <translation>Forjan - Propiedades</translation>
    </message>
    <message>
        <source>Visible/Enabled</source>
        <translation>Visible/Activado</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes</source>
        <translation>%1: %2 de %3 bytes</translation>
    </message>
    <message>
        <source>, %1 over</source>
        <translation>, %1 de más</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store</source>
        <translation>La contraseña contiene un carácter que un archivo FJD no puede guardar</translation>
    </message>
    <message>
        <source>The password cannot be stored</source>
        <translation>Contraseña no guardable</translation>
    </message>
    <message>
        <source>“%1” (U+%2) cannot be stored in an FJD file</source>
        <translation>«%1» (U+%2) no se puede guardar en un archivo FJD</translation>
    </message>
    <message>
        <source>“%1” cannot be stored</source>
        <translation>«%1» no se puede guardar</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Header texts</source>
        <translation>Cabecera</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Six hexadecimal digits in the order blue, green, red</source>
        <translation>Seis dígitos hexadecimales en el orden azul, verde, rojo</translation>
    </message>
    <message>
        <source>blue, green, red</source>
        <translation>azul, verde, rojo</translation>
    </message>
    <message>
        <source>Password protected</source>
        <translation>Protegido con contraseña</translation>
    </message>
    <message>
        <source>Use standard element Information</source>
        <translation>Usar información estándar</translation>
    </message>
    <message>
        <source>Element Information</source>
        <translation>Información del elemento</translation>
    </message>
    <message>
        <source>Background color %1</source>
        <translation>Color de fondo %1</translation>
    </message>
    <message>
        <source>Foreground color %1</source>
        <translation>Color de primer plano %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n celda seleccionada</numerusform>
            <numerusform>%n celdas seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 over</source>
        <translation>%1: %2 de más</translation>
    </message>
    <message>
        <source>The colour as a web colour, red first, such as #FF8000: type one and press Return or Change</source>
        <translation>El color como color web, rojo primero, como #FF8000: escriba uno y pulse Intro o «Cambiar»</translation>
    </message>
    <message>
        <source>Background web colour</source>
        <translation>Color web del fondo</translation>
    </message>
    <message>
        <source>Foreground web colour</source>
        <translation>Color web del texto</translation>
    </message>
    <message>
        <source>red, green, blue</source>
        <translation>rojo, verde, azul</translation>
    </message>
</context>
<context>
    <name>fj::Recovery</name>
    <message>
        <source>no state folder is known (neither XDG_STATE_HOME nor HOME names one)</source>
        <translation>no se conoce ninguna carpeta de estado (ni XDG_STATE_HOME ni HOME indican una)</translation>
    </message>
    <message>
        <source>%1 cannot be entered: %2</source>
        <translation>no se puede entrar en %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>no se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>%1 is a link, which is not followed</source>
        <translation>%1 es un enlace, que no se sigue</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 no se puede abrir: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>other users may write to %1</source>
        <translation>otros usuarios pueden escribir en %1</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 no se puede hacer privada: %2</translation>
    </message>
    <message>
        <source>the folder %1 holds too many recovery files</source>
        <translation>la carpeta %1 contiene demasiados archivos de recuperación</translation>
    </message>
    <message>
        <source>Your changes are not being kept for recovery: %1</source>
        <translation>Sus cambios no se están conservando para la recuperación: %1</translation>
    </message>
    <message>
        <source>Your changes are kept for recovery again.</source>
        <translation>Sus cambios vuelven a conservarse para la recuperación.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files in %1 do not read back as tables and were not loaded: %2.</source>
        <translation>
            <numerusform>%n archivo de recuperación en %1 no se puede leer como una tabla y no se ha cargado: %2.</numerusform>
            <numerusform>%n archivos de recuperación en %1 no se pueden leer como tablas y no se han cargado: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were set aside with the ending .damaged.</source>
        <translation>Se apartaron con la terminación .damaged.</translation>
    </message>
    <message>
        <source>Recovery is off: %1. Unsaved changes are not kept if Forjan ends unexpectedly.</source>
        <translation>La recuperación está desactivada: %1. Los cambios no guardados no se conservan si Forjan termina de forma inesperada.</translation>
    </message>
    <message>
        <source>a new table</source>
        <translation>una tabla nueva</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

The file has changed since: another program or person saved it. The recovered table gets no file name, so Save File asks where to save it.

Recover the unsaved changes?</source>
        <translation>Forjan terminó sin guardar los cambios en %1, hechos por última vez el %2.

El archivo ha cambiado desde entonces: otro programa u otra persona lo guardó. La tabla recuperada no tiene nombre de archivo, así que Guardar preguntará dónde guardarla.

¿Recuperar los cambios no guardados?</translation>
    </message>
</context>
<context>
    <name>fj::SaveFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1, not a regular file; nothing was written</source>
        <translation>%1, no es un archivo normal; no se escribió nada</translation>
    </message>
    <message>
        <source>a kernel file (under /proc, /sys or the like); nothing was written</source>
        <translation>un archivo del núcleo (en /proc, /sys o similar); no se escribió nada</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>falta el nombre del archivo</translation>
    </message>
    <message>
        <source>a link to %1, which does not exist; no file is made through a link, so nothing was written</source>
        <translation>un enlace a %1, que no existe; no se crea ningún archivo a través de un enlace, así que no se escribió nada</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in the shared folder %2; it is not followed, so nothing was written</source>
        <translation>%1 es un enlace que otro usuario creó en la carpeta compartida %2; no se sigue, así que no se escribió nada</translation>
    </message>
    <message>
        <source>the folder %1 does not allow a new file; save elsewhere</source>
        <translation>la carpeta %1 no admite un archivo nuevo; guarde en otro lugar</translation>
    </message>
    <message>
        <source>the file&apos;s access list could not be kept: %1</source>
        <translation>no se pudo conservar la lista de acceso del archivo: %1</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes could not be read: %1</source>
        <translation>no se pudieron leer los atributos extendidos del archivo: %1</translation>
    </message>
    <message>
        <source>the extended attribute %1 could not be kept: %2</source>
        <translation>no se pudo conservar el atributo extendido %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 is immutable: nothing in it may change; nothing was written</source>
        <translation>la carpeta %1 es inmutable: nada en ella puede cambiar; no se escribió nada</translation>
    </message>
    <message>
        <source>the folder %1 is append-only: no file in it may be replaced; nothing was written</source>
        <translation>la carpeta %1 solo admite añadir: ningún archivo en ella puede reemplazarse; no se escribió nada</translation>
    </message>
    <message>
        <source>the file may not be replaced (it is immutable or append-only); nothing was written</source>
        <translation>el archivo no puede reemplazarse (es inmutable o solo admite añadir); no se escribió nada</translation>
    </message>
    <message>
        <source>a link, which is not followed here; nothing was written</source>
        <translation>un enlace, que aquí no se sigue; no se escribió nada</translation>
    </message>
</context>
<context>
    <name>fj::ScreenCheck</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1 might not yield the most optimal results.</source>
        <translation>Este programa está diseñado para una resolución de 1024x768 o superior. La resolución actual de %1 puede no dar los mejores resultados.</translation>
    </message>
    <message>
        <source>Continue?  Choosing No will launch Control Panel.</source>
        <translation>¿Continuar?  «No» abre la configuración de la pantalla.</translation>
    </message>
</context>
<context>
    <name>fj::TableLook</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Hecho por %1 el %2</translation>
    </message>
</context>
<context>
    <name>fj::TableWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Forjan - Periodic Table of Elements</source>
        <translation>Forjan - Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; F6 goes to the description and back.</source>
        <translation>Las teclas de flecha, Inicio y Fin se mueven entre las celdas; F6 va a la descripción y vuelve.</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; Return edits the symbol.</source>
        <translation>Las teclas de flecha, Inicio y Fin se mueven entre las celdas; Intro edita el símbolo.</translation>
    </message>
</context>
<context>
    <name>fj::ToolBoxWindow</name>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save File &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;View All</source>
        <translation>&amp;Ver todo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Start a new table (%1)</source>
        <translation>Empezar una tabla nueva (%1)</translation>
    </message>
    <message>
        <source>Open a table from a file (%1)</source>
        <translation>Abrir una tabla desde un archivo (%1)</translation>
    </message>
    <message>
        <source>Save the table to its file (%1)</source>
        <translation>Guardar la tabla en su archivo (%1)</translation>
    </message>
    <message>
        <source>Save the table to a file of a new name (%1)</source>
        <translation>Guardar la tabla en un archivo con un nombre nuevo (%1)</translation>
    </message>
    <message>
        <source>Show all the editor&apos;s windows (%1)</source>
        <translation>Mostrar todas las ventanas del editor (%1)</translation>
    </message>
    <message>
        <source>End the editor (%1)</source>
        <translation>Salir del editor (%1)</translation>
    </message>
</context>
<context>
    <name>fj::ViewerApp</name>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>¡No se encontró el archivo %1!</translation>
    </message>
    <message>
        <source>Default Lumora file DEFAULT.FJD not found!</source>
        <translation>¡No se encontró el archivo predeterminado de Lumora DEFAULT.FJD!</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Am&amp;pliar</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>Prese&amp;ntación</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimir la tabla</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.
%1</source>
        <translation>No se puede imprimir: no se pudo cargar el módulo de impresión.
%1</translation>
    </message>
    <message>
        <source>The table could not be printed on %1.</source>
        <translation>No se pudo imprimir la tabla en %1.</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menú «%1»</translation>
    </message>
</context>
<context>
    <name>fj::ViewerDescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Propiedades del elemento</translation>
    </message>
</context>
<context>
    <name>fj::WebPage</name>
    <message>
        <source>en</source>
        <comment>The language of this catalogue as a web page names it: de, fr, pt-BR.</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Element information</source>
        <translation>Información del elemento</translation>
    </message>
    <message>
        <source>Point at a cell, tap it, or move to it with the arrow keys to see what it holds.</source>
        <translation>Señale una celda, tóquela o vaya a ella con las flechas para ver lo que contiene.</translation>
    </message>
    <message>
        <source>This page shows its table with JavaScript, which is turned off.</source>
        <translation>Esta página muestra su tabla con JavaScript, que está desactivado.</translation>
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
        <translation>símbolo</translation>
    </message>
    <message>
        <source>quick-info line</source>
        <translation>línea de información rápida</translation>
    </message>
    <message>
        <source>maker&apos;s name</source>
        <translation>nombre del autor</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>The maker&apos;s name, date and password together need</source>
        <translation>El nombre del autor, la fecha y la contraseña necesitan en total</translation>
    </message>
    <message>
        <source>The texts of %1 together need</source>
        <translation>Los textos del %1 necesitan en total</translation>
    </message>
    <message>
        <source>%1 %2 bytes, %3 more than the %4 that fit.</source>
        <translation>%1 %2 bytes, %3 más de los %4 que caben.</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>El campo «%1»</translation>
    </message>
    <message>
        <source>The %1 of %2</source>
        <translation>El campo «%1» del %2</translation>
    </message>
    <message>
        <source>%1 holds the character “%2” (U+%3), which an FJD file cannot store.</source>
        <translation>%1 contiene el carácter «%2» (U+%3), que un archivo FJD no puede guardar.</translation>
    </message>
</context>
</TS>
