<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>fj::AboutWindow</name>
    <message>
        <source>Lumora - About</source>
        <translation>Lumora - Sobre</translation>
    </message>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Veja a tabela periódica dos</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>elementos do jeito que você quiser!</translation>
    </message>
    <message>
        <source>This version of Lumora, LU1.0 is compatible with FJDv1.0 files created by FJ1.0</source>
        <translation>Esta versão do Lumora, LU1.0, é compatível com arquivos FJDv1.0 criados pelo FJ1.0</translation>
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
        <translation>vazia, %1</translation>
    </message>
    <message>
        <source>top row, column %1</source>
        <translation>linha superior, coluna %1</translation>
    </message>
    <message>
        <source>period %1, group %2</source>
        <translation>período %1, grupo %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>período %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grupo %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>Element ID # %1</source>
        <translation>ID do elemento # %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Célula vazia</translation>
    </message>
</context>
<context>
    <name>fj::ContrastHint</name>
    <message>
        <source>Low contrast: the text colour and the background colour are %1:1 apart; 3:1 or more reads well.</source>
        <translation>Contraste baixo: a cor do texto e a do fundo estão a %1:1; com 3:1 ou mais, a leitura é boa.</translation>
    </message>
    <message>
        <source>Low contrast</source>
        <translation>Contraste baixo</translation>
    </message>
</context>
<context>
    <name>fj::DescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Propriedades do elemento</translation>
    </message>
</context>
<context>
    <name>fj::Desktop</name>
    <message>
        <source>Forjan Files</source>
        <translation>Arquivos do Forjan</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>fj::EditorApp</name>
    <message>
        <source>Forjan - Background Color</source>
        <translation>Forjan - Cor de fundo</translation>
    </message>
    <message>
        <source>Forjan - Foreground Color</source>
        <translation>Forjan - Cor do texto</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was not loaded.</source>
        <translation>O arquivo de recuperação %1 não pode ser lido como uma tabela e não foi carregado.</translation>
    </message>
    <message>
        <source>The recovery file %1 does not read back as a table and was set aside as %2.</source>
        <translation>O arquivo de recuperação %1 não pode ser lido como uma tabela e foi posto de lado como %2.</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

Recover the unsaved changes?</source>
        <translation>O Forjan foi encerrado sem salvar as alterações em %1, feitas pela última vez em %2.

Recuperar as alterações não salvas?</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Cola&amp;r</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>célula %1</translation>
    </message>
    <message>
        <source>1 cell copied</source>
        <translation>1 célula copiada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied</source>
        <translation>
            <numerusform>%n célula copiada</numerusform>
            <numerusform>%n células copiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cut</source>
        <translation>1 célula recortada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cut</source>
        <translation>
            <numerusform>%n célula recortada</numerusform>
            <numerusform>%n células recortadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell cleared</source>
        <translation>1 célula limpa</translation>
    </message>
    <message numerus="yes">
        <source>%n cells cleared</source>
        <translation>
            <numerusform>%n célula limpa</numerusform>
            <numerusform>%n células limpas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds no cells of a table.</source>
        <translation>Nada foi colado: a área de transferência não contém células de uma tabela.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.</source>
        <translation>Nada foi colado: um bloco de %1 por %2 células em %3 passaria da borda da tabela.</translation>
    </message>
    <message>
        <source>1 cell pasted at %1</source>
        <translation>1 célula colada em %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells pasted at %1</source>
        <translation>
            <numerusform>%n célula colada em %1</numerusform>
            <numerusform>%n células coladas em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was copied: the cells would run past the edge of the table.</source>
        <translation>Nada foi copiado: as células passariam da borda da tabela.</translation>
    </message>
    <message>
        <source>Nothing was moved: the cells would run past the edge of the table.</source>
        <translation>Nada foi movido: as células passariam da borda da tabela.</translation>
    </message>
    <message>
        <source>1 cell copied to %1</source>
        <translation>1 célula copiada para %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells copied to %1</source>
        <translation>
            <numerusform>%n célula copiada para %1</numerusform>
            <numerusform>%n células copiadas para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell moved to %1</source>
        <translation>1 célula movida para %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells moved to %1</source>
        <translation>
            <numerusform>%n célula movida para %1</numerusform>
            <numerusform>%n células movidas para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Select Same C&amp;olour</source>
        <translation>Selecionar a m&amp;esma cor</translation>
    </message>
    <message>
        <source>Select &amp;Matching...</source>
        <translation>Selecionar &amp;por texto...</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n célula selecionada</numerusform>
            <numerusform>%n células selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell of this background colour selected</source>
        <translation>1 célula desta cor de fundo selecionada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells of this background colour selected</source>
        <translation>
            <numerusform>%n célula desta cor de fundo selecionada</numerusform>
            <numerusform>%n células desta cor de fundo selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the cells whose symbol, quick info or element information contains:</source>
        <translation>Selecionar as células cujo símbolo, informação rápida ou informações do elemento contêm:</translation>
    </message>
    <message>
        <source>No cell contains “%1”; the selection is as it was.</source>
        <translation>Nenhuma célula contém “%1”; a seleção continua como estava.</translation>
    </message>
    <message>
        <source>1 cell containing “%1” selected</source>
        <translation>1 célula contendo “%1” selecionada</translation>
    </message>
    <message numerus="yes">
        <source>%n cells containing “%1” selected</source>
        <translation>
            <numerusform>%n célula contendo “%1” selecionada</numerusform>
            <numerusform>%n células contendo “%1” selecionadas</numerusform>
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
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Caixa de ferramentas</translation>
    </message>
    <message>
        <source>The table&apos;s context menu (right click, Menu key or Shift+F10)</source>
        <translation>Menu de contexto da tabela (clique direito, tecla de menu ou Shift+F10)</translation>
    </message>
</context>
<context>
    <name>fj::EditorModel</name>
    <message>
        <source>The password could not be protected: the system gave no secure random numbers. Please try again.</source>
        <translation>Não foi possível proteger a senha: o sistema não forneceu números aleatórios seguros. Tente novamente.</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store. Please use Western European letters, digits and signs only.</source>
        <translation>A senha contém um caractere que um arquivo FJD não consegue guardar. Use apenas letras, algarismos e sinais da Europa Ocidental.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not be loaded.</source>
        <translation>Não foi possível proteger a senha: não foi possível carregar a biblioteca de criptografia %1.</translation>
    </message>
    <message>
        <source>The password could not be protected: the cryptography library %1 could not compute its digest. Please try again.</source>
        <translation>Não foi possível proteger a senha: a biblioteca de criptografia %1 não conseguiu calcular o resumo dela. Tente novamente.</translation>
    </message>
    <message>
        <source>Type a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>Digite uma cor web como #FF8000, vermelho primeiro. Nada foi alterado.</translation>
    </message>
    <message>
        <source>“%1” is not a web colour such as #FF8000, red first. Nothing changed.</source>
        <translation>“%1” não é uma cor web como #FF8000, vermelho primeiro. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>fj::ElementFile</name>
    <message>
        <source>This file does not have the FJDv1.0 header</source>
        <translation>Este arquivo não tem o cabeçalho FJDv1.0</translation>
    </message>
    <message>
        <source>This file does not have the FJDv1.0 format</source>
        <translation>Este arquivo não tem o formato FJDv1.0</translation>
    </message>
</context>
<context>
    <name>fj::EntryTopics</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Número atômico / Nome</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Massa atômica relativa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusão / Ebulição (Solid.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Camada / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Densidade relativa</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Descobridor, Ano</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Comentários adicionais</translation>
    </message>
</context>
<context>
    <name>fj::Export</name>
    <message>
        <source>Export Table</source>
        <translation>Exportar a tabela</translation>
    </message>
    <message>
        <source>The table was not exported: the form is told by the file name&apos;s extension, which is one of %1.</source>
        <translation>A tabela não foi exportada: o formato é dado pela extensão do nome do arquivo, que deve ser uma destas: %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 já existe.
Substituí-lo?</translation>
    </message>
    <message>
        <source>The table was not exported to %1.

%2</source>
        <translation>A tabela não foi exportada para %1.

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
        <translation>&amp;Legenda das cores com nome</translation>
    </message>
</context>
<context>
    <name>fj::ExportForms</name>
    <message>
        <source>the scale must lie between %1 and %2</source>
        <translation>a escala deve ficar entre %1 e %2</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>não foi possível desenhar a imagem</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>não foi possível desenhar a página</translation>
    </message>
    <message>
        <source>the stored password could not be turned into a digest</source>
        <translation>não foi possível transformar a senha guardada em um resumo</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página da web</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagem SVG</translation>
    </message>
    <message>
        <source>PDF page to print</source>
        <translation>Página PDF para imprimir</translation>
    </message>
    <message>
        <source>CSV spreadsheet</source>
        <translation>Planilha CSV</translation>
    </message>
    <message>
        <source>XLSX workbook</source>
        <translation>Pasta de trabalho XLSX</translation>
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
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>um link</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>a link, which is not followed here</source>
        <translation>um link, que aqui não é seguido</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, não um arquivo comum</translation>
    </message>
    <message>
        <source>more than %1, far larger than such a file</source>
        <translation>mais de %1, muito maior que um arquivo assim</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erro de leitura: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>O arquivo %1 não pode ser lido: %2</translation>
    </message>
</context>
<context>
    <name>fj::FileCommands</name>
    <message>
        <source>Save changes to current file?</source>
        <translation>Salvar as alterações no arquivo atual?</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>O arquivo %1 não foi encontrado!</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Substituir o arquivo existente?</translation>
    </message>
    <message>
        <source>This FJD file is protected.  Please enter the password:</source>
        <translation>Este arquivo FJD está protegido.  Digite a senha:</translation>
    </message>
    <message>
        <source>Forjan could not open this file because the entered password was wrong.</source>
        <translation>O Forjan não pôde abrir este arquivo porque a senha digitada estava errada.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>The table was not saved to %1.

%2</source>
        <translation>A tabela não foi salva em %1.

%2</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not be loaded.</source>
        <translation>O Forjan não pôde abrir este arquivo: a senha dele precisa ser protegida, e não foi possível carregar a biblioteca de criptografia %1.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the system gave no secure random numbers. Please try again.</source>
        <translation>O Forjan não pôde abrir este arquivo: a senha dele precisa ser protegida, e o sistema não forneceu números aleatórios seguros. Tente novamente.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: its password must be protected, and the cryptography library %1 could not compute its digest.</source>
        <translation>O Forjan não pôde abrir este arquivo: a senha dele precisa ser protegida, e a biblioteca de criptografia %1 não conseguiu calcular o resumo dela.</translation>
    </message>
    <message>
        <source>Forjan could not open this file: the cryptography library %1, which checks passwords, could not be loaded.</source>
        <translation>O Forjan não pôde abrir este arquivo: não foi possível carregar a biblioteca de criptografia %1, que verifica as senhas.</translation>
    </message>
    <message>
        <source>Tables from a spreadsheet or fjd</source>
        <translation>Tabelas de uma planilha ou do fjd</translation>
    </message>
    <message>
        <source>Only tables as .xlsx, .csv or .json can be imported.</source>
        <translation>Só é possível importar tabelas em .xlsx, .csv ou .json.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.

%2</source>
        <translation>Não foi possível importar o arquivo %1.

%2</translation>
    </message>
</context>
<context>
    <name>fj::HelpWindow</name>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Setas, Home, End</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Mover-se entre as células</translation>
    </message>
    <message>
        <source>Shift with an arrow key, Home or End</source>
        <translation>Shift com uma seta, Home ou End</translation>
    </message>
    <message>
        <source>Select the cells on the way</source>
        <translation>Selecionar as células no caminho</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras e dígitos</translation>
    </message>
    <message>
        <source>Go to the cell whose symbol or name begins so</source>
        <translation>Ir à célula cujo símbolo ou nome começa assim</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Edit the current cell&apos;s symbol</source>
        <translation>Editar o símbolo da célula atual</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tecla de menu, Shift+F10</translation>
    </message>
    <message>
        <source>Open the current cell&apos;s context menu</source>
        <translation>Abrir o menu de contexto da célula atual</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Stop dragging cells</source>
        <translation>Parar de arrastar células</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the boxes of a window</source>
        <translation>Mover-se entre os campos de uma janela</translation>
    </message>
    <message>
        <source>Return in a web colour box</source>
        <translation>Enter em um campo de cor web</translation>
    </message>
    <message>
        <source>Apply the colour, as Change does</source>
        <translation>Aplicar a cor, como “Alterar”</translation>
    </message>
    <message>
        <source>Click a cell</source>
        <translation>Clicar em uma célula</translation>
    </message>
    <message>
        <source>Select it and show it in the properties window</source>
        <translation>Selecioná-la e mostrá-la na janela de propriedades</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Ctrl+clique</translation>
    </message>
    <message>
        <source>Add a cell to the selection, or take it out</source>
        <translation>Adicionar uma célula à seleção, ou retirá-la</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Shift+clique</translation>
    </message>
    <message>
        <source>Select the rectangle from the last cell clicked</source>
        <translation>Selecionar o retângulo a partir da última célula clicada</translation>
    </message>
    <message>
        <source>Drag cells</source>
        <translation>Arrastar células</translation>
    </message>
    <message>
        <source>Move them; with Ctrl held at the drop, copy them</source>
        <translation>Movê-las; com Ctrl pressionado ao soltar, copiá-las</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>The cell&apos;s context menu</source>
        <translation>O menu de contexto da célula</translation>
    </message>
    <message>
        <source>Click a colour square</source>
        <translation>Clicar em um quadrado de cor</translation>
    </message>
    <message>
        <source>Give the selected cells that colour</source>
        <translation>Dar essa cor às células selecionadas</translation>
    </message>
    <message>
        <source>Double-click a swatch, or …</source>
        <translation>Clique duplo em uma amostra, ou …</translation>
    </message>
    <message>
        <source>Choose any colour</source>
        <translation>Escolher qualquer cor</translation>
    </message>
    <message>
        <source>Drop an FJD file on the table</source>
        <translation>Soltar um arquivo FJD na tabela</translation>
    </message>
    <message>
        <source>Open it, as Open File does</source>
        <translation>Abri-lo, como “Abrir”</translation>
    </message>
    <message>
        <source>Move between the cells and show their information</source>
        <translation>Mover-se entre as células e mostrar suas informações</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Into the description window and back</source>
        <translation>Para a janela de descrição e de volta</translation>
    </message>
    <message>
        <source>Leave the presentation</source>
        <translation>Sair da apresentação</translation>
    </message>
    <message>
        <source>Point at a cell</source>
        <translation>Apontar para uma célula</translation>
    </message>
    <message>
        <source>Show its quick info and its information</source>
        <translation>Mostrar sua informação rápida e suas informações</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+roda do mouse</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Ampliar ou reduzir</translation>
    </message>
    <message>
        <source>Open it, as Open... does</source>
        <translation>Abri-lo, como “Abrir...”</translation>
    </message>
    <message>
        <source>Forjan - Help</source>
        <translation>Forjan - Ajuda</translation>
    </message>
    <message>
        <source>Lumora - Help</source>
        <translation>Lumora - Ajuda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclado</translation>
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
        <translation>Lumora - Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
</context>
<context>
    <name>fj::PropertiesWindow</name>
    <message>
        <source>Forjan - Element ID # %1</source>
        <translation>Forjan - ID do elemento # %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Informação rápida</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Background color, six hexadecimal digits, blue first</source>
        <translation>Cor de fundo, seis dígitos hexadecimais, azul primeiro</translation>
    </message>
    <message>
        <source>Foreground color, six hexadecimal digits, blue first</source>
        <translation>Cor do texto, seis dígitos hexadecimais, azul primeiro</translation>
    </message>
    <message>
        <source>Forjan - Element ID #1</source>
        <translation>Forjan - ID do elemento #1</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Pick the background color</source>
        <translation>Escolher a cor de fundo</translation>
    </message>
    <message>
        <source>Foreground Color:</source>
        <translation>Cor do texto:</translation>
    </message>
    <message>
        <source>Pick the text color</source>
        <translation>Escolher a cor do texto</translation>
    </message>
    <message>
        <source>Forjan - Properties</source>
        <translation>Forjan - Propriedades</translation>
    </message>
    <message>
        <source>Visible/Enabled</source>
        <translation>Visível/Ativado</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes</source>
        <translation>%1: %2 de %3 bytes</translation>
    </message>
    <message>
        <source>, %1 over</source>
        <translation>, %1 a mais</translation>
    </message>
    <message>
        <source>The password holds a character that an FJD file cannot store</source>
        <translation>A senha contém um caractere que um arquivo FJD não consegue guardar</translation>
    </message>
    <message>
        <source>The password cannot be stored</source>
        <translation>Senha não pode ser guardada</translation>
    </message>
    <message>
        <source>“%1” (U+%2) cannot be stored in an FJD file</source>
        <translation>“%1” (U+%2) não pode ser guardado em um arquivo FJD</translation>
    </message>
    <message>
        <source>“%1” cannot be stored</source>
        <translation>“%1” não pode ser guardado</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Header texts</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Six hexadecimal digits in the order blue, green, red</source>
        <translation>Seis dígitos hexadecimais na ordem azul, verde, vermelho</translation>
    </message>
    <message>
        <source>blue, green, red</source>
        <translation>azul, verde, vermelho</translation>
    </message>
    <message>
        <source>Password protected</source>
        <translation>Protegido por senha</translation>
    </message>
    <message>
        <source>Use standard element Information</source>
        <translation>Usar informações padrão</translation>
    </message>
    <message>
        <source>Element Information</source>
        <translation>Informações do elemento</translation>
    </message>
    <message>
        <source>Background color %1</source>
        <translation>Cor de fundo %1</translation>
    </message>
    <message>
        <source>Foreground color %1</source>
        <translation>Cor de primeiro plano %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n célula selecionada</numerusform>
            <numerusform>%n células selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 over</source>
        <translation>%1: %2 a mais</translation>
    </message>
    <message>
        <source>The colour as a web colour, red first, such as #FF8000: type one and press Return or Change</source>
        <translation>A cor como cor web, vermelho primeiro, como #FF8000: digite uma e pressione Enter ou “Alterar”</translation>
    </message>
    <message>
        <source>Background web colour</source>
        <translation>Cor web do fundo</translation>
    </message>
    <message>
        <source>Foreground web colour</source>
        <translation>Cor web do texto</translation>
    </message>
    <message>
        <source>red, green, blue</source>
        <translation>vermelho, verde, azul</translation>
    </message>
</context>
<context>
    <name>fj::Recovery</name>
    <message>
        <source>no state folder is known (neither XDG_STATE_HOME nor HOME names one)</source>
        <translation>nenhuma pasta de estado é conhecida (nem XDG_STATE_HOME nem HOME indicam uma)</translation>
    </message>
    <message>
        <source>%1 cannot be entered: %2</source>
        <translation>não é possível entrar em %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a link, which is not followed</source>
        <translation>%1 é um link, que não é seguido</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 não pode ser aberta: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>other users may write to %1</source>
        <translation>outros usuários podem gravar em %1</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 não pode ser tornada privada: %2</translation>
    </message>
    <message>
        <source>the folder %1 holds too many recovery files</source>
        <translation>a pasta %1 contém arquivos de recuperação demais</translation>
    </message>
    <message>
        <source>Your changes are not being kept for recovery: %1</source>
        <translation>Suas alterações não estão sendo guardadas para recuperação: %1</translation>
    </message>
    <message>
        <source>Your changes are kept for recovery again.</source>
        <translation>Suas alterações voltaram a ser guardadas para recuperação.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files in %1 do not read back as tables and were not loaded: %2.</source>
        <translation>
            <numerusform>%n arquivo de recuperação em %1 não pode ser lido como tabela e não foi carregado: %2.</numerusform>
            <numerusform>%n arquivos de recuperação em %1 não podem ser lidos como tabelas e não foram carregados: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were set aside with the ending .damaged.</source>
        <translation>Eles foram postos de lado com a terminação .damaged.</translation>
    </message>
    <message>
        <source>Recovery is off: %1. Unsaved changes are not kept if Forjan ends unexpectedly.</source>
        <translation>A recuperação está desligada: %1. Alterações não salvas não são guardadas se o Forjan terminar inesperadamente.</translation>
    </message>
    <message>
        <source>a new table</source>
        <translation>uma nova tabela</translation>
    </message>
    <message>
        <source>Forjan ended without saving the changes to %1, last made %2.

The file has changed since: another program or person saved it. The recovered table gets no file name, so Save File asks where to save it.

Recover the unsaved changes?</source>
        <translation>O Forjan terminou sem salvar as alterações em %1, feitas pela última vez em %2.

O arquivo mudou desde então: outro programa ou outra pessoa o salvou. A tabela recuperada fica sem nome de arquivo, então Salvar perguntará onde salvá-la.

Recuperar as alterações não salvas?</translation>
    </message>
</context>
<context>
    <name>fj::SaveFile</name>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1, not a regular file; nothing was written</source>
        <translation>%1, não é um arquivo comum; nada foi gravado</translation>
    </message>
    <message>
        <source>a kernel file (under /proc, /sys or the like); nothing was written</source>
        <translation>um arquivo do kernel (em /proc, /sys ou semelhante); nada foi gravado</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>a link to %1, which does not exist; no file is made through a link, so nothing was written</source>
        <translation>um link para %1, que não existe; nenhum arquivo é criado através de um link, então nada foi gravado</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in the shared folder %2; it is not followed, so nothing was written</source>
        <translation>%1 é um link que outro usuário criou na pasta compartilhada %2; ele não é seguido, então nada foi gravado</translation>
    </message>
    <message>
        <source>the folder %1 does not allow a new file; save elsewhere</source>
        <translation>a pasta %1 não permite um arquivo novo; salve em outro lugar</translation>
    </message>
    <message>
        <source>the file&apos;s access list could not be kept: %1</source>
        <translation>não foi possível manter a lista de acesso do arquivo: %1</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes could not be read: %1</source>
        <translation>não foi possível ler os atributos estendidos do arquivo: %1</translation>
    </message>
    <message>
        <source>the extended attribute %1 could not be kept: %2</source>
        <translation>não foi possível manter o atributo estendido %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 is immutable: nothing in it may change; nothing was written</source>
        <translation>a pasta %1 é imutável: nada nela pode mudar; nada foi gravado</translation>
    </message>
    <message>
        <source>the folder %1 is append-only: no file in it may be replaced; nothing was written</source>
        <translation>a pasta %1 só aceita acréscimos: nenhum arquivo nela pode ser substituído; nada foi gravado</translation>
    </message>
    <message>
        <source>the file may not be replaced (it is immutable or append-only); nothing was written</source>
        <translation>o arquivo não pode ser substituído (é imutável ou só aceita acréscimos); nada foi gravado</translation>
    </message>
    <message>
        <source>a link, which is not followed here; nothing was written</source>
        <translation>um link, que aqui não é seguido; nada foi gravado</translation>
    </message>
</context>
<context>
    <name>fj::ScreenCheck</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1 might not yield the most optimal results.</source>
        <translation>Este programa foi feito para uma resolução de 1024x768 ou maior. A resolução atual de %1 pode não dar os melhores resultados.</translation>
    </message>
    <message>
        <source>Continue?  Choosing No will launch Control Panel.</source>
        <translation>Continuar?  “Não” abre as configurações de tela.</translation>
    </message>
</context>
<context>
    <name>fj::TableLook</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Feito por %1 em %2</translation>
    </message>
</context>
<context>
    <name>fj::TableWindow</name>
    <message>
        <source>Lumora - Periodic Table of Elements</source>
        <translation>Lumora - Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Forjan - Periodic Table of Elements</source>
        <translation>Forjan - Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; F6 goes to the description and back.</source>
        <translation>As teclas de seta, Home e End movem entre as células; F6 vai para a descrição e volta.</translation>
    </message>
    <message>
        <source>The arrow keys, Home and End move between the cells; Return edits the symbol.</source>
        <translation>As teclas de seta, Home e End movem entre as células; Enter edita o símbolo.</translation>
    </message>
</context>
<context>
    <name>fj::ToolBoxWindow</name>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save File &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>&amp;View All</source>
        <translation>&amp;Ver tudo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Start a new table (%1)</source>
        <translation>Começar uma nova tabela (%1)</translation>
    </message>
    <message>
        <source>Open a table from a file (%1)</source>
        <translation>Abrir uma tabela de um arquivo (%1)</translation>
    </message>
    <message>
        <source>Save the table to its file (%1)</source>
        <translation>Salvar a tabela no seu arquivo (%1)</translation>
    </message>
    <message>
        <source>Save the table to a file of a new name (%1)</source>
        <translation>Salvar a tabela em um arquivo com um novo nome (%1)</translation>
    </message>
    <message>
        <source>Show all the editor&apos;s windows (%1)</source>
        <translation>Mostrar todas as janelas do editor (%1)</translation>
    </message>
    <message>
        <source>End the editor (%1)</source>
        <translation>Encerrar o editor (%1)</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>O arquivo %1 não foi encontrado!</translation>
    </message>
    <message>
        <source>Default Lumora file DEFAULT.FJD not found!</source>
        <translation>Arquivo padrão do Lumora DEFAULT.FJD não encontrado!</translation>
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
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>P&amp;resentation</source>
        <translation>Apres&amp;entação</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimir a tabela</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded.
%1</source>
        <translation>Não é possível imprimir: o módulo de impressão não pôde ser carregado.
%1</translation>
    </message>
    <message>
        <source>The table could not be printed on %1.</source>
        <translation>Não foi possível imprimir a tabela em %1.</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menu “%1”</translation>
    </message>
</context>
<context>
    <name>fj::ViewerDescriptionWindow</name>
    <message>
        <source>Forjan - Element Properties</source>
        <translation>Forjan - Propriedades do elemento</translation>
    </message>
</context>
<context>
    <name>fj::WebPage</name>
    <message>
        <source>en</source>
        <comment>The language of this catalogue as a web page names it: de, fr, pt-BR.</comment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Element information</source>
        <translation>Informações do elemento</translation>
    </message>
    <message>
        <source>Point at a cell, tap it, or move to it with the arrow keys to see what it holds.</source>
        <translation>Aponte para uma célula, toque nela ou vá até ela com as setas para ver o que ela contém.</translation>
    </message>
    <message>
        <source>This page shows its table with JavaScript, which is turned off.</source>
        <translation>Esta página mostra sua tabela com JavaScript, que está desativado.</translation>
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
        <translation>linha de informação rápida</translation>
    </message>
    <message>
        <source>maker&apos;s name</source>
        <translation>nome do autor</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>password</source>
        <translation>senha</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>The maker&apos;s name, date and password together need</source>
        <translation>O nome do autor, a data e a senha precisam juntos de</translation>
    </message>
    <message>
        <source>The texts of %1 together need</source>
        <translation>Os textos do %1 precisam juntos de</translation>
    </message>
    <message>
        <source>%1 %2 bytes, %3 more than the %4 that fit.</source>
        <translation>%1 %2 bytes, %3 a mais que os %4 que cabem.</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>O campo “%1”</translation>
    </message>
    <message>
        <source>The %1 of %2</source>
        <translation>O campo “%1” do %2</translation>
    </message>
    <message>
        <source>%1 holds the character “%2” (U+%3), which an FJD file cannot store.</source>
        <translation>%1 contém o caractere “%2” (U+%3), que um arquivo FJD não consegue guardar.</translation>
    </message>
</context>
</TS>
