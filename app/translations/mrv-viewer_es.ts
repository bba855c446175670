<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ChartImages</name>
    <message>
        <source>there is not enough memory for a picture of %1 × %2 pixels</source>
        <translation>no hay memoria suficiente para una imagen de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>the PNG image could not be made</source>
        <translation>no se pudo crear la imagen PNG</translation>
    </message>
    <message>
        <source>the SVG image could not be made</source>
        <translation>no se pudo crear la imagen SVG</translation>
    </message>
</context>
<context>
    <name>FigureChart</name>
    <message>
        <source>%1 years, and at most %2 can be drawn legibly</source>
        <translation>%1 años, y solo se pueden dibujar legibles %2 como máximo</translation>
    </message>
    <message>
        <source>%1 bars, and at most %2 can be drawn legibly</source>
        <translation>%1 barras, y solo se pueden dibujar legibles %2 como máximo</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>FigureChartView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>not given</source>
        <translation>sin indicar</translation>
    </message>
    <message>
        <source>stillborn</source>
        <translation>nacido muerto</translation>
    </message>
    <message>
        <source>under 1</source>
        <translation>menos de 1</translation>
    </message>
    <message>
        <source>1-4</source>
        <translation>1-4</translation>
    </message>
    <message>
        <source>5-14</source>
        <translation>5-14</translation>
    </message>
    <message>
        <source>15-24</source>
        <translation>15-24</translation>
    </message>
    <message>
        <source>25-44</source>
        <translation>25-44</translation>
    </message>
    <message>
        <source>45-64</source>
        <translation>45-64</translation>
    </message>
    <message>
        <source>65-84</source>
        <translation>65-84</translation>
    </message>
    <message>
        <source>85 and over</source>
        <translation>85 y más</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Stillbirth</source>
        <translation>Mortinato</translation>
    </message>
    <message>
        <source>Premature birth</source>
        <translation>Parto prematuro</translation>
    </message>
    <message>
        <source>Childbirth</source>
        <translation>Parto</translation>
    </message>
    <message>
        <source>Tuberculosis</source>
        <translation>Tuberculosis</translation>
    </message>
    <message>
        <source>Influenza</source>
        <translation>Gripe</translation>
    </message>
    <message>
        <source>Pneumonia</source>
        <translation>Neumonía</translation>
    </message>
    <message>
        <source>Typhoid fever</source>
        <translation>Fiebre tifoidea</translation>
    </message>
    <message>
        <source>Diphtheria</source>
        <translation>Difteria</translation>
    </message>
    <message>
        <source>Croup</source>
        <translation>Crup</translation>
    </message>
    <message>
        <source>Scarlet fever</source>
        <translation>Escarlatina</translation>
    </message>
    <message>
        <source>Measles</source>
        <translation>Sarampión</translation>
    </message>
    <message>
        <source>Whooping cough</source>
        <translation>Tos ferina</translation>
    </message>
    <message>
        <source>Infant diarrhoea</source>
        <translation>Diarrea infantil</translation>
    </message>
    <message>
        <source>Cholera</source>
        <translation>Cólera</translation>
    </message>
    <message>
        <source>Dysentery</source>
        <translation>Disentería</translation>
    </message>
    <message>
        <source>Bowel disease</source>
        <translation>Enfermedad intestinal</translation>
    </message>
    <message>
        <source>Dropsy</source>
        <translation>Hidropesía</translation>
    </message>
    <message>
        <source>Kidney disease</source>
        <translation>Enfermedad renal</translation>
    </message>
    <message>
        <source>Heat stroke</source>
        <translation>Insolación</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Apoplejía</translation>
    </message>
    <message>
        <source>Heart disease</source>
        <translation>Enfermedad cardíaca</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Meningitis</source>
        <translation>Meningitis</translation>
    </message>
    <message>
        <source>Old age</source>
        <translation>Vejez</translation>
    </message>
    <message>
        <source>Wasting</source>
        <translation>Consunción</translation>
    </message>
    <message>
        <source>Debility</source>
        <translation>Debilidad</translation>
    </message>
    <message>
        <source>Convulsions</source>
        <translation>Convulsiones</translation>
    </message>
    <message>
        <source>Teething</source>
        <translation>Dentición</translation>
    </message>
    <message>
        <source>Smallpox</source>
        <translation>Viruela</translation>
    </message>
    <message>
        <source>Erysipelas</source>
        <translation>Erisipela</translation>
    </message>
    <message>
        <source>Malaria</source>
        <translation>Paludismo</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Suicidio</translation>
    </message>
    <message>
        <source>Violence</source>
        <translation>Violencia</translation>
    </message>
    <message>
        <source>Accident</source>
        <translation>Accidente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Blood poisoning</source>
        <translation>Septicemia</translation>
    </message>
    <message>
        <source>Bronchitis and asthma</source>
        <translation>Bronquitis y asma</translation>
    </message>
    <message>
        <source>Pleurisy</source>
        <translation>Pleuresía</translation>
    </message>
    <message>
        <source>Appendicitis</source>
        <translation>Apendicitis</translation>
    </message>
    <message>
        <source>Peritonitis</source>
        <translation>Peritonitis</translation>
    </message>
    <message>
        <source>Liver disease</source>
        <translation>Enfermedad hepática</translation>
    </message>
    <message>
        <source>Rheumatism</source>
        <translation>Reumatismo</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabetes</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Clear Recent</source>
        <translation>Vaciar recientes</translation>
    </message>
    <message>
        <source>Empty the list of recent registers? The registers themselves stay where they are.</source>
        <translation>¿Vaciar la lista de registros recientes? Los registros mismos se quedan donde están.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Vaciar recientes</translation>
    </message>
    <message>
        <source>Byte-order mark for Excel</source>
        <translation>Marca de orden de bytes para Excel</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>Registers (*.mrv);;All files (*)</source>
        <translation>Registros (*.mrv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Which records do you want to export?</source>
        <translation>¿Qué registros quiere exportar?</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Proteger fórmulas para hojas de cálculo</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export as GEDCOM</source>
        <translation>Exportar como GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM files (*.ged);;All files (*)</source>
        <translation>Archivos GEDCOM (*.ged);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Which records do you want to preview?</source>
        <translation>¿Qué registros quiere ver en la vista previa?</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>Find Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>No record matches.</source>
        <translation>Ningún registro coincide.</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Buscar persona</translation>
    </message>
    <message>
        <source>any record</source>
        <translation>cualquier registro</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcados</translation>
    </message>
    <message>
        <source>starred</source>
        <translation>con estrella</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmado</translation>
    </message>
    <message>
        <source>not mine</source>
        <translation>no es mío</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>suena como</translation>
    </message>
    <message>
        <source>sounds like (Daitch-Mokotoff)</source>
        <translation>suena como (Daitch-Mokotoff)</translation>
    </message>
    <message>
        <source>pattern with * and ?</source>
        <translation>patrón con * y ?</translation>
    </message>
    <message>
        <source>How to match the surname</source>
        <translation>Cómo comparar el apellido</translation>
    </message>
    <message>
        <source>How the surname is matched: &quot;sounds like&quot; compares Soundex codes, &quot;Daitch-Mokotoff&quot; also hears German and Slavic spellings alike; in a pattern * stands for any letters, ? for one</source>
        <translation>Cómo se compara el apellido: «suena como» compara los códigos Soundex, «Daitch-Mokotoff» oye también iguales las grafías alemanas y eslavas; en un patrón, * equivale a cualquier letra o letras, ? a una sola</translation>
    </message>
    <message>
        <source>Include abbreviations and nicknames</source>
        <translation>Incluir abreviaturas y apodos</translation>
    </message>
    <message>
        <source>Part of the father&apos;s or the mother&apos;s name</source>
        <translation>Parte del nombre del padre o de la madre</translation>
    </message>
    <message>
        <source>Text to find in any one field of the record</source>
        <translation>Texto que buscar en cualquier campo del registro</translation>
    </message>
    <message>
        <source>Only the records with research marks (Edit &gt; Marks...)</source>
        <translation>Solo los registros con marcas de investigación (Edición &gt; Marcas...)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Surname:</source>
        <translation>&amp;Apellido:</translation>
    </message>
    <message>
        <source>&amp;Given names:</source>
        <translation>&amp;Nombres:</translation>
    </message>
    <message>
        <source>&amp;to year:</source>
        <translation>&amp;hasta el año:</translation>
    </message>
    <message>
        <source>Died fro&amp;m year:</source>
        <translation>Fallecido desde el a&amp;ño:</translation>
    </message>
    <message>
        <source>&amp;Place of death:</source>
        <translation>&amp;Lugar de defunción:</translation>
    </message>
    <message>
        <source>Place of &amp;interment:</source>
        <translation>Lugar de &amp;sepultura:</translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation>&amp;Padre o madre:</translation>
    </message>
    <message>
        <source>&amp;Cause of death:</source>
        <translation>&amp;Causa de defunción:</translation>
    </message>
    <message>
        <source>Any&amp;where:</source>
        <translation>En cual&amp;quier campo:</translation>
    </message>
    <message>
        <source>Mar&amp;ks:</source>
        <translation>&amp;Marcas:</translation>
    </message>
    <message>
        <source>Matching records</source>
        <translation>Registros que coinciden</translation>
    </message>
    <message>
        <source>&amp;Copy Citations</source>
        <translation>&amp;Copiar citas</translation>
    </message>
    <message>
        <source>Add to p&amp;rint list</source>
        <translation>Añadir a la lista de &amp;impresión</translation>
    </message>
    <message>
        <source>Adds the selected records to the print list</source>
        <translation>Añade los registros seleccionados a la lista de impresión</translation>
    </message>
    <message>
        <source>Add all matc&amp;hes to print list</source>
        <translation>Añadir t&amp;odos a la lista de impresión</translation>
    </message>
    <message>
        <source>Adds every record of the list to the print list, in the list&apos;s order</source>
        <translation>Añade todos los registros de la lista a la lista de impresión, en el orden de la lista</translation>
    </message>
    <message>
        <source>&quot;William&quot; also finds &quot;Wm.&quot;, &quot;Will&quot; and &quot;Bill&quot;, in the given names and in the parent</source>
        <translation>«William» encuentra también «Wm.», «Will» y «Bill», en los nombres y en el padre o la madre</translation>
    </message>
    <message>
        <source>A year, or one with unknown last digits: 18?? is 1800 to 1899</source>
        <translation>Un año, o uno con las últimas cifras desconocidas: 18?? es de 1800 a 1899</translation>
    </message>
    <message>
        <source>Whole years at death, 0 to 150; a stillbirth is 0</source>
        <translation>Años cumplidos al morir, de 0 a 150; un nacido muerto tiene 0</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femenino</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>has&amp;ta:</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Se&amp;xo:</translation>
    </message>
    <message>
        <source>Age at &amp;death:</source>
        <translation>E&amp;dad al morir:</translation>
    </message>
    <message>
        <source>The surname, matched as the box beside it says; letter case and accents do not count</source>
        <translation>El apellido, comparado como indica la lista de al lado; no cuentan mayúsculas ni acentos</translation>
    </message>
    <message>
        <source>A given name as it begins: &quot;Mar&quot; finds Mary and Margaret</source>
        <translation>Un nombre por su comienzo: «Mar» encuentra Mary y Margaret</translation>
    </message>
    <message>
        <source>The first year of death to find, such as 1895</source>
        <translation>El primer año de defunción buscado, como 1895</translation>
    </message>
    <message>
        <source>The last year of death to find, that year included</source>
        <translation>El último año de defunción buscado, incluido</translation>
    </message>
    <message>
        <source>Part of the place of death</source>
        <translation>Parte del lugar de defunción</translation>
    </message>
    <message>
        <source>Part of the place of interment, such as a cemetery&apos;s name</source>
        <translation>Parte del lugar de sepultura, como el nombre de un cementerio</translation>
    </message>
    <message>
        <source>Part of the cause of death, as the register writes it</source>
        <translation>Parte de la causa de defunción, tal como la escribe el registro</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Manual - Tolvane County Death Records</source>
        <translation>Manual - Defunciones del condado de Tolvane</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>Ín&amp;dice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts - Tolvane County Death Records</source>
        <translation>Atajos de teclado - Defunciones del condado de Tolvane</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Ten records back</source>
        <translation>Diez registros atrás</translation>
    </message>
    <message>
        <source>Ten records forward</source>
        <translation>Diez registros adelante</translation>
    </message>
    <message>
        <source>Enter in a box of a tab</source>
        <translation>Intro en una casilla de una pestaña</translation>
    </message>
    <message>
        <source>Presses the tab&apos;s button (Go, Find, Find next)</source>
        <translation>Pulsa el botón de la pestaña (Ir, Buscar, Buscar siguiente)</translation>
    </message>
    <message>
        <source>Alt+letter</source>
        <translation>Alt+letra</translation>
    </message>
    <message>
        <source>Opens the menu or presses the button whose letter is underlined</source>
        <translation>Abre el menú o pulsa el botón cuya letra está subrayada</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Transcriptions (*.csv *.tsv *.txt *.ods *.xlsx *.xls);;All files (*)</source>
        <translation>Transcripciones (*.csv *.tsv *.txt *.ods *.xlsx *.xls);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Transcription</source>
        <translation>Importar transcripción</translation>
    </message>
    <message>
        <source>it is a spreadsheet, and LibreOffice is not installed to read it. Please save the sheet as CSV (Text CSV) and import that.</source>
        <translation>es una hoja de cálculo, y LibreOffice no está instalado para leerla. Guarde la hoja como CSV (Texto CSV) e importe ese archivo.</translation>
    </message>
    <message>
        <source>it is larger than 2 GiB.</source>
        <translation>ocupa más de 2 GiB.</translation>
    </message>
    <message>
        <source>LibreOffice could not save it as CSV. %1</source>
        <translation>LibreOffice no pudo guardarla como CSV. %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Registers (*.mrv);;All files (*)</source>
        <translation>Registros (*.mrv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>keep in notes</source>
        <translation>guardar en notas</translation>
    </message>
    <message>
        <source>leave out</source>
        <translation>omitir</translation>
    </message>
    <message>
        <source>Import Transcription</source>
        <translation>Importar transcripción</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Every row also gets: %1</source>
        <translation>Cada fila recibe además: %1</translation>
    </message>
    <message>
        <source>%1: %2, read as %3</source>
        <translation>%1: %2, leído como %3</translation>
    </message>
    <message>
        <source>No problems: every row reads as it should.</source>
        <translation>Sin problemas: cada fila se lee como debe.</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Cargar perfil</translation>
    </message>
    <message>
        <source>The profile %1 cannot be used:
%2</source>
        <translation>El perfil %1 no se puede usar:
%2</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Barra vertical</translation>
    </message>
    <message>
        <source>First row names the columns</source>
        <translation>La primera fila da los nombres de las columnas</translation>
    </message>
    <message>
        <source>Day before month (D/M/Y)</source>
        <translation>Día antes que mes (D/M/A)</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codificación:</translation>
    </message>
    <message>
        <source>The file&apos;s rows, and what each column goes to</source>
        <translation>Las filas del archivo, y a qué va cada columna</translation>
    </message>
    <message>
        <source>The rows as the register will hold them</source>
        <translation>Las filas tal como las tendrá el registro</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Load Profile...</source>
        <translation>Cargar perfil...</translation>
    </message>
    <message>
        <source>Save Profile...</source>
        <translation>Guardar perfil...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Line %1 is not FIELD = SOURCE: &quot;%2&quot;</source>
        <translation>La línea %1 no es CAMPO = ORIGEN: «%2»</translation>
    </message>
    <message>
        <source>Line %1: unknown field &quot;%2&quot;</source>
        <translation>Línea %1: campo desconocido «%2»</translation>
    </message>
    <message>
        <source>Line %1: the field %2 is given twice</source>
        <translation>Línea %1: el campo %2 se da dos veces</translation>
    </message>
    <message>
        <source>Line %1: cannot read the source &quot;%2&quot;</source>
        <translation>Línea %1: no se puede leer el origen «%2»</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is no value for %3</source>
        <translation>Línea %1: «%2» no es un valor de %3</translation>
    </message>
    <message>
        <source>Line %1: no column is headed &quot;%2&quot;</source>
        <translation>Línea %1: ninguna columna se titula «%2»</translation>
    </message>
    <message>
        <source>Profiles (*.profile *.txt);;All files (*)</source>
        <translation>Perfiles (*.profile *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>1 problem (the register is written all the same):</source>
        <translation>1 problema (el registro se escribe de todos modos):</translation>
    </message>
    <message>
        <source>%1 problems (the register is written all the same):</source>
        <translation>%1 problemas (el registro se escribe de todos modos):</translation>
    </message>
</context>
<context>
    <name>ImportField</name>
    <message>
        <source>book</source>
        <translation>libro</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>surname</source>
        <translation>apellido</translation>
    </message>
    <message>
        <source>given</source>
        <translation>nombres</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>sexo</translation>
    </message>
    <message>
        <source>age</source>
        <translation>edad</translation>
    </message>
    <message>
        <source>father</source>
        <translation>padre</translation>
    </message>
    <message>
        <source>mother</source>
        <translation>madre</translation>
    </message>
    <message>
        <source>married</source>
        <translation>estado civil</translation>
    </message>
    <message>
        <source>birthplace</source>
        <translation>lugar de nacimiento</translation>
    </message>
    <message>
        <source>occupation</source>
        <translation>profesión</translation>
    </message>
    <message>
        <source>death-month</source>
        <translation>mes de defunción</translation>
    </message>
    <message>
        <source>death-day</source>
        <translation>día de defunción</translation>
    </message>
    <message>
        <source>death-year</source>
        <translation>año de defunción</translation>
    </message>
    <message>
        <source>death-place</source>
        <translation>lugar de defunción</translation>
    </message>
    <message>
        <source>cause</source>
        <translation>causa de defunción</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración de la enfermedad</translation>
    </message>
    <message>
        <source>interment-place</source>
        <translation>lugar de sepultura</translation>
    </message>
    <message>
        <source>interment-date</source>
        <translation>fecha de sepultura</translation>
    </message>
    <message>
        <source>record-date</source>
        <translation>fecha de registro</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre completo</translation>
    </message>
    <message>
        <source>death-date</source>
        <translation>fecha de defunción</translation>
    </message>
    <message>
        <source>parents</source>
        <translation>padres</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>omitir</translation>
    </message>
</context>
<context>
    <name>ImportGuard</name>
    <message>
        <source>Cannot write %1: it is the transcription being imported, which is only read. Please choose another file.</source>
        <translation>No se puede escribir %1: es la transcripción que se está importando, que solo se lee. Elija otro archivo.</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Row %1, %2: date not read: &quot;%3&quot;</source>
        <translation>Fila %1, %2: fecha no leída: «%3»</translation>
    </message>
    <message>
        <source>Row %1, %2: not in Windows-1252: &quot;%3&quot;</source>
        <translation>Fila %1, %2: no está en Windows-1252: «%3»</translation>
    </message>
    <message>
        <source>Row %1, %2: longer than the field (cut when read)</source>
        <translation>Fila %1, %2: más largo que el campo (se corta al leerlo)</translation>
    </message>
    <message>
        <source>Row %1: a quote is not closed: the rest of the file is one value</source>
        <translation>Fila %1: unas comillas no se cierran: el resto del archivo es un solo valor</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>&amp;System Language (%1)</source>
        <translation>Idioma del &amp;sistema (%1)</translation>
    </message>
    <message>
        <source>The viewer will be in %1 the next time it starts.</source>
        <translation>El programa estará en %1 la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>The choice of language cannot be kept: the settings file %1 cannot be written.</source>
        <translation>La elección de idioma no se puede guardar: no se puede escribir el archivo de configuración %1.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation>Registros &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>Export as &amp;GEDCOM...</source>
        <translation>Exportar como &amp;GEDCOM...</translation>
    </message>
    <message>
        <source>Export with &amp;Marks as CSV...</source>
        <translation>Exportar con &amp;marcas como CSV...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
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
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy Ci&amp;tation</source>
        <translation>Copiar ci&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marcar</translation>
    </message>
    <message>
        <source>Mar&amp;ks...</source>
        <translation>Marca&amp;s...</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Find Person...</source>
        <translation>Buscar &amp;persona...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Related Records...</source>
        <translation>Registros &amp;relacionados...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Import Transcription...</source>
        <translation>&amp;Importar transcripción...</translation>
    </message>
    <message>
        <source>Publish as &amp;Web Site...</source>
        <translation>Publicar como sitio &amp;web...</translation>
    </message>
    <message>
        <source>Print as &amp;List...</source>
        <translation>Imprimir como &amp;lista...</translation>
    </message>
    <message>
        <source>Im&amp;port Marks...</source>
        <translation>Im&amp;portar marcas...</translation>
    </message>
    <message>
        <source>Export Mar&amp;ks...</source>
        <translation>E&amp;xportar marcas...</translation>
    </message>
    <message>
        <source>View Print Lis&amp;t...</source>
        <translation>Ver lis&amp;ta de impresión...</translation>
    </message>
    <message>
        <source>Print In&amp;dex...</source>
        <translation>Imprimir í&amp;ndice...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Page &amp;Image...</source>
        <translation>&amp;Imagen de la página...</translation>
    </message>
    <message>
        <source>&amp;Check Against Scans...</source>
        <translation>&amp;Cotejar con los escaneos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Tolvane County Death Records</source>
        <translation>Acerca &amp;de Defunciones del condado de Tolvane</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
</context>
<context>
    <name>MarkCommands</name>
    <message>
        <source>Marked Records</source>
        <translation>Registros marcados</translation>
    </message>
    <message>
        <source>Export with Marks as CSV</source>
        <translation>Exportar con marcas como CSV</translation>
    </message>
    <message>
        <source>Which records do you want to export?</source>
        <translation>¿Qué registros quiere exportar?</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Proteger fórmulas para hojas de cálculo</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>MarkFileCommands</name>
    <message>
        <source>This register has no marks to export.</source>
        <translation>Este registro no tiene marcas que exportar.</translation>
    </message>
    <message>
        <source>Export Marks</source>
        <translation>Exportar marcas</translation>
    </message>
    <message>
        <source>Import Marks</source>
        <translation>Importar marcas</translation>
    </message>
    <message>
        <source>%1 cannot be imported; nothing was imported:</source>
        <translation>%1 no se puede importar; no se importó nada:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>Where a mark of the file and yours differ, which do you want to keep?</source>
        <translation>Donde una marca del archivo y la suya difieren, ¿cuál quiere conservar?</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Conservar la mía</translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation>Tomar la suya</translation>
    </message>
    <message>
        <source>Added: %1. Updated: %2. Unchanged: %3.</source>
        <translation>Añadidas: %1. Actualizadas: %2. Sin cambios: %3.</translation>
    </message>
    <message>
        <source>%1: fits no record of this register.</source>
        <translation>%1: no corresponde a ningún asiento de este registro.</translation>
    </message>
    <message>
        <source>Mark files (*.csv);;All files (*)</source>
        <translation>Archivos de marcas (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3: %4</source>
        <translation>Libro %1, página %2, línea %3: %4</translation>
    </message>
    <message>
        <source>%1: the status was &quot;%2&quot; here and &quot;%3&quot; in the file; kept theirs.</source>
        <translation>%1: el estado era «%2» aquí y «%3» en el archivo; se tomó el del archivo.</translation>
    </message>
    <message>
        <source>%1: the status was &quot;%2&quot; here and &quot;%3&quot; in the file; kept yours.</source>
        <translation>%1: el estado era «%2» aquí y «%3» en el archivo; se conservó el suyo.</translation>
    </message>
    <message>
        <source>%1: the note was &quot;%2&quot; here and &quot;%3&quot; in the file; kept theirs.</source>
        <translation>%1: la nota era «%2» aquí y «%3» en el archivo; se tomó la del archivo.</translation>
    </message>
    <message>
        <source>%1: the note was &quot;%2&quot; here and &quot;%3&quot; in the file; kept yours.</source>
        <translation>%1: la nota era «%2» aquí y «%3» en el archivo; se conservó la suya.</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Proteger fórmulas para hojas de cálculo</translation>
    </message>
</context>
<context>
    <name>MarkStar</name>
    <message>
        <source>Marked record</source>
        <translation>Registro marcado</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Con estrella</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
</context>
<context>
    <name>MarksWindow</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmado</translation>
    </message>
    <message>
        <source>not mine</source>
        <translation>no es mío</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3: %4</source>
        <translation>Libro %1, página %2, línea %3: %4</translation>
    </message>
    <message>
        <source>Marks - %1</source>
        <translation>Marcas - %1</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>E&amp;strella</translation>
    </message>
    <message>
        <source>Save &amp;Note</source>
        <translation>Guardar &amp;nota</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Record on view:</source>
        <translation>Registro en pantalla:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>moved or changed</source>
        <translation>movido o cambiado</translation>
    </message>
    <message>
        <source>1 marked record</source>
        <translation>1 registro marcado</translation>
    </message>
    <message>
        <source>%1 marked records</source>
        <translation>%1 registros marcados</translation>
    </message>
    <message>
        <source>%1, %2 moved or changed</source>
        <translation>%1, %2 movidos o cambiados</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters: the last %2 characters of what was pasted were left out.</source>
        <translation>Una nota admite como máximo %1 caracteres: se omitieron los últimos %2 caracteres de lo pegado.</translation>
    </message>
    <message>
        <source>Another viewer changed the note of %1 meanwhile to:

%2

Your note:

%3

Put your note in its place?</source>
        <translation>Otro visor cambió entretanto la nota de %1 a:

%2

Su nota:

%3

¿Poner su nota en su lugar?</translation>
    </message>
    <message>
        <source>Keep My Note</source>
        <translation>Conservar mi nota</translation>
    </message>
    <message>
        <source>%1 records have this book, page, line and names; the mark is on each of them</source>
        <translation>%1 registros tienen este libro, página, línea y nombres; la marca está en cada uno de ellos</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file is larger than any register can be (2 GiB).</source>
        <translation>El archivo es mayor de lo que puede ser un registro (2 GiB).</translation>
    </message>
    <message>
        <source>There is not enough memory to load it.</source>
        <translation>No hay memoria suficiente para cargarlo.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>El archivo cambió mientras se leía.</translation>
    </message>
    <message>
        <source>It is neither a file nor a pipe.</source>
        <translation>No es ni un archivo ni una tubería.</translation>
    </message>
    <message>
        <source>Nothing came through the pipe.</source>
        <translation>No llegó nada por la tubería.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Date &quot;%1 %2, %3&quot; is not valid.  Please check it.</source>
        <translation>La fecha «%1 %2, %3» no es válida.  Compruébela.</translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation>Fecha no encontrada</translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation>Número fuera del intervalo de páginas</translation>
    </message>
    <message>
        <source>Book %1 does not contain Page %2</source>
        <translation>El libro %1 no contiene la página %2</translation>
    </message>
    <message>
        <source>The Print List is empty.</source>
        <translation>La lista de impresión está vacía.</translation>
    </message>
    <message>
        <source>Tolvane County Death Records - Brenholm</source>
        <translation>Defunciones del condado de Tolvane - Brenholm</translation>
    </message>
    <message>
        <source>Tolvane County Death Records - Brenholm (%1 - %2)</source>
        <translation>Defunciones del condado de Tolvane - Brenholm (%1 - %2)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot;  </source>
        <translation>Salta al primer nombre que empieza por la letra «%1»  </translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation>Ningún nombre empieza por la letra «%1»  </translation>
    </message>
    <message>
        <source>Whole Register</source>
        <translation>Todo el registro</translation>
    </message>
    <message>
        <source>Record on View</source>
        <translation>Registro en pantalla</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Lista de impresión</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is the register %2, which is never overwritten. Please choose another file.</source>
        <translation>No se puede escribir %1: es el registro %2, que nunca se sobrescribe. Elija otro archivo.</translation>
    </message>
    <message>
        <source>Give at least one criterion to search for.</source>
        <translation>Indique al menos un criterio de búsqueda.</translation>
    </message>
    <message>
        <source>A surname to sound like needs at least one letter from a to z.</source>
        <translation>Un apellido que suene como otro necesita al menos una letra de la a a la z.</translation>
    </message>
    <message>
        <source>The to year is before the from year.</source>
        <translation>El año hasta es anterior al año desde.</translation>
    </message>
    <message>
        <source>The from year must be a whole number from 1 to 9999.</source>
        <translation>El año desde debe ser un número entero de 1 a 9999.</translation>
    </message>
    <message>
        <source>The to year must be a whole number from 1 to 9999.</source>
        <translation>El año hasta debe ser un número entero de 1 a 9999.</translation>
    </message>
    <message>
        <source>The surname is empty.</source>
        <translation>El apellido está vacío.</translation>
    </message>
    <message>
        <source>The given names are empty or only blanks.</source>
        <translation>Los nombres están vacíos o solo tienen espacios.</translation>
    </message>
    <message>
        <source>The parent&apos;s name is empty.</source>
        <translation>El nombre del padre o la madre está vacío.</translation>
    </message>
    <message>
        <source>The place of death is empty.</source>
        <translation>El lugar de defunción está vacío.</translation>
    </message>
    <message>
        <source>The place of interment is empty.</source>
        <translation>El lugar de sepultura está vacío.</translation>
    </message>
    <message>
        <source>The cause of death is empty.</source>
        <translation>La causa de defunción está vacía.</translation>
    </message>
    <message>
        <source>The text to find anywhere is empty.</source>
        <translation>El texto que buscar en cualquier campo está vacío.</translation>
    </message>
    <message>
        <source>There is not enough memory to search.</source>
        <translation>No hay memoria suficiente para buscar.</translation>
    </message>
    <message>
        <source>There is not enough memory to list the matches.</source>
        <translation>No hay memoria suficiente para listar las coincidencias.</translation>
    </message>
    <message>
        <source>There is not enough memory to find the next match.</source>
        <translation>No hay memoria suficiente para buscar la siguiente coincidencia.</translation>
    </message>
    <message>
        <source>There is not enough memory to find the previous match.</source>
        <translation>No hay memoria suficiente para buscar la coincidencia anterior.</translation>
    </message>
    <message>
        <source>There is not enough memory to export the records.</source>
        <translation>No hay memoria suficiente para exportar los registros.</translation>
    </message>
    <message>
        <source>There is not enough memory to find the related records.</source>
        <translation>No hay memoria suficiente para buscar los registros relacionados.</translation>
    </message>
    <message>
        <source>Tolvane County Death Records</source>
        <translation>Defunciones del condado de Tolvane</translation>
    </message>
    <message>
        <source>Cannot write %1: it is the marks database %2, which is never overwritten. Please choose another file.</source>
        <translation>No se puede escribir %1: es la base de datos de marcas %2, que nunca se sobrescribe. Elija otro archivo.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a file of the marks database %2, which is never overwritten. Please choose another file.</source>
        <translation>No se puede escribir %1: es un archivo de la base de datos de marcas %2, que nunca se sobrescribe. Elija otro archivo.</translation>
    </message>
    <message>
        <source>The surname pattern has no letter, digit, * or ?.</source>
        <translation>El patrón del apellido no tiene ninguna letra, cifra, * ni ?.</translation>
    </message>
    <message>
        <source>The surname has no letter or digit.</source>
        <translation>El apellido no tiene ninguna letra ni cifra.</translation>
    </message>
    <message>
        <source>The to age is below the from age.</source>
        <translation>La edad hasta es menor que la edad desde.</translation>
    </message>
    <message>
        <source>The from age must be a whole number from 0 to %1.</source>
        <translation>La edad desde debe ser un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>The to age must be a whole number from 0 to %1.</source>
        <translation>La edad hasta debe ser un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH must be a whole number of seconds</source>
        <translation>SOURCE_DATE_EPOCH debe ser un número entero de segundos</translation>
    </message>
    <message>
        <source>There is not enough memory to import the transcription.</source>
        <translation>No hay memoria suficiente para importar la transcripción.</translation>
    </message>
    <message>
        <source>There is not enough memory to publish the records.</source>
        <translation>No hay memoria suficiente para publicar los registros.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the index.</source>
        <translation>No hay memoria suficiente para imprimir el índice.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the list.</source>
        <translation>No hay memoria suficiente para imprimir la lista.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Statistics window.</source>
        <translation>No hay memoria suficiente para abrir la ventana de estadísticas.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the chart.</source>
        <translation>No hay memoria suficiente para guardar el gráfico.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the chart.</source>
        <translation>No hay memoria suficiente para copiar el gráfico.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the chart.</source>
        <translation>No hay memoria suficiente para imprimir el gráfico.</translation>
    </message>
    <message>
        <source>There is not enough memory to export the table.</source>
        <translation>No hay memoria suficiente para exportar la tabla.</translation>
    </message>
    <message>
        <source>There is not enough memory to list the records.</source>
        <translation>No hay memoria suficiente para listar los registros.</translation>
    </message>
    <message>
        <source>There is not enough memory to count these records.</source>
        <translation>No hay memoria suficiente para contar estos registros.</translation>
    </message>
    <message>
        <source>This will print %1 pages.</source>
        <translation>Esto imprimirá %1 páginas.</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>¿Quiere continuar?</translation>
    </message>
    <message>
        <source>The preview holds %1 pages.</source>
        <translation>La vista previa tiene %1 páginas.</translation>
    </message>
    <message>
        <source>Do you want to open it?</source>
        <translation>¿Quiere abrirla?</translation>
    </message>
    <message>
        <source>HOME is not set to an absolute path, and the system names no home folder for this user</source>
        <translation>HOME no indica una ruta absoluta, y el sistema no da ninguna carpeta personal para este usuario</translation>
    </message>
    <message>
        <source>neither %1 nor HOME is set to an absolute path, and the system names no home folder for this user</source>
        <translation>ni %1 ni HOME indican una ruta absoluta, y el sistema no da ninguna carpeta personal para este usuario</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>the file is empty; a mark file starts with its column titles</source>
        <translation>el archivo está vacío; un archivo de marcas empieza con los títulos de sus columnas</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>línea %1: un campo entre comillas no se cierra</translation>
    </message>
    <message>
        <source>line %1: there is no column &quot;%2&quot;</source>
        <translation>línea %1: no hay ninguna columna «%2»</translation>
    </message>
    <message>
        <source>line %1: the star &quot;%2&quot; is not yes or no</source>
        <translation>línea %1: la estrella «%2» no es yes ni no</translation>
    </message>
    <message>
        <source>line %1: the status &quot;%2&quot; is not to do, confirmed or not mine</source>
        <translation>línea %1: el estado «%2» no es to do, confirmed ni not mine</translation>
    </message>
    <message>
        <source>line %1: the note is longer than %2 characters</source>
        <translation>línea %1: la nota tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>line %1: the same record as line %2</source>
        <translation>línea %1: el mismo registro que la línea %2</translation>
    </message>
    <message>
        <source>The marks database %1 is read-only. Marks are shown but cannot be changed.</source>
        <translation>La base de datos de marcas %1 es de solo lectura. Las marcas se muestran pero no se pueden cambiar.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be opened (%2). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 no se puede abrir (%2). Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>%1 is not a marks database. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>%1 no es una base de datos de marcas. Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 is the register %2, which is never written. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 es el registro %2, que nunca se escribe. Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be used: %2 beside it is the register %3, which is never written. Marks are not shown and cannot be saved; the files are left as they are.</source>
        <translation>La base de datos de marcas %1 no se puede usar: %2, a su lado, es el registro %3, que nunca se escribe. Las marcas no se muestran ni se pueden guardar; los archivos se dejan como están.</translation>
    </message>
    <message>
        <source>The marks database %1 is not a file. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 no es un archivo. Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be used: %2 beside it is no file SQLite made for it. Marks are not shown and cannot be saved; the files are left as they are.</source>
        <translation>La base de datos de marcas %1 no se puede usar: %2, a su lado, no es ningún archivo que SQLite haya hecho para ella. Las marcas no se muestran ni se pueden guardar; los archivos se dejan como están.</translation>
    </message>
    <message>
        <source>The marks database %1 is held by another program (%2). Marks are not shown and cannot be saved; try again later.</source>
        <translation>La base de datos de marcas %1 la tiene ocupada otro programa (%2). Las marcas no se muestran ni se pueden guardar; inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be read (%2). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 no se puede leer (%2). Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created. Marks cannot be saved.</source>
        <translation>La base de datos de marcas %1 no se puede crear. Las marcas no se pueden guardar.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be written (%2). Marks are shown but cannot be changed.</source>
        <translation>La base de datos de marcas %1 no se puede escribir (%2). Las marcas se muestran pero no se pueden cambiar.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created: its folder cannot be made. Marks cannot be saved.</source>
        <translation>La base de datos de marcas %1 no se puede crear: no se puede crear su carpeta. Las marcas no se pueden guardar.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created (%2). Marks cannot be saved.</source>
        <translation>La base de datos de marcas %1 no se puede crear (%2). Las marcas no se pueden guardar.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be made ready (%2). Marks cannot be saved.</source>
        <translation>La base de datos de marcas %1 no se puede preparar (%2). Las marcas no se pueden guardar.</translation>
    </message>
    <message>
        <source>The marks database %1 was written by a newer version of this program (format %2; this version knows format %3). Marks are shown but cannot be changed.</source>
        <translation>La base de datos de marcas %1 la escribió una versión más nueva de este programa (formato %2; esta versión conoce el formato %3). Las marcas se muestran pero no se pueden cambiar.</translation>
    </message>
    <message>
        <source>The marks database %1 was written by a newer version of this program (format %2) and cannot be read by this one. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 la escribió una versión más nueva de este programa (formato %2) y esta no puede leerla. Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 is damaged. Marks are shown as far as they can be read but cannot be changed; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 está dañada. Las marcas se muestran en la medida en que se pueden leer, pero no se pueden cambiar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 is damaged (its tables cannot be read). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>La base de datos de marcas %1 está dañada (sus tablas no se pueden leer). Las marcas no se muestran ni se pueden guardar; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The marks database %1 is busy: another program is writing to it. The change was not saved; try again.</source>
        <translation>La base de datos de marcas %1 está ocupada: otro programa está escribiendo en ella. El cambio no se guardó; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The marks database %1 is read-only. The change was not saved.</source>
        <translation>La base de datos de marcas %1 es de solo lectura. El cambio no se guardó.</translation>
    </message>
    <message>
        <source>The change could not be saved in the marks database %1 (%2).</source>
        <translation>El cambio no se pudo guardar en la base de datos de marcas %1 (%2).</translation>
    </message>
    <message>
        <source>The marks cannot be read from %1 (%2).</source>
        <translation>Las marcas no se pueden leer de %1 (%2).</translation>
    </message>
    <message>
        <source>No folder for the marks database can be found: none is named. Marks are not shown and cannot be saved.</source>
        <translation>No se encuentra ninguna carpeta para la base de datos de marcas: no se nombra ninguna. Las marcas no se muestran ni se pueden guardar.</translation>
    </message>
    <message>
        <source>No folder for the marks database can be found: %1. Marks are not shown and cannot be saved.</source>
        <translation>No se encuentra ninguna carpeta para la base de datos de marcas: %1. Las marcas no se muestran ni se pueden guardar.</translation>
    </message>
    <message>
        <source>The note is longer than %1 characters; it was not saved.</source>
        <translation>La nota tiene más de %1 caracteres; no se guardó.</translation>
    </message>
    <message>
        <source>There is no record %1 in this register.</source>
        <translation>No hay ningún registro %1 en este registro.</translation>
    </message>
    <message>
        <source>Marks are kept only for a register in a regular file.</source>
        <translation>Las marcas solo se guardan para un registro en un archivo normal.</translation>
    </message>
    <message>
        <source>No register is on view.</source>
        <translation>No hay ningún registro en pantalla.</translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>El cambio no se guardó.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters; the file is not read further</source>
        <translation>la línea %1 tiene más de %2 caracteres; el archivo no se sigue leyendo</translation>
    </message>
    <message>
        <source>line %1: the %2 is longer than %3 characters</source>
        <translation>línea %1: el campo %2 tiene más de %3 caracteres</translation>
    </message>
    <message>
        <source>and %1 more lines that cannot be read</source>
        <translation>y %1 líneas más que no se pueden leer</translation>
    </message>
</context>
<context>
    <name>PageImageWindow</name>
    <message>
        <source>Page Image - Tolvane County Death Records</source>
        <translation>Imagen de la página - Defunciones del condado de Tolvane</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Alejar (Ctrl+-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Acercar (Ctrl++)</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar al &amp;ancho</translation>
    </message>
    <message>
        <source>As wide as the window (W)</source>
        <translation>Tan ancha como la ventana (W)</translation>
    </message>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Ajustar a la &amp;página</translation>
    </message>
    <message>
        <source>The whole page (P)</source>
        <translation>La página entera (P)</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>A quarter turn clockwise (R)</source>
        <translation>Un cuarto de vuelta a la derecha (R)</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Brightness of the display</source>
        <translation>Brillo de la visualización</translation>
    </message>
    <message>
        <source>Contrast of the display</source>
        <translation>Contraste de la visualización</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Brightness and contrast as scanned</source>
        <translation>Brillo y contraste como en el escaneo</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>Choose the folder of this register&apos;s scans</source>
        <translation>Elegir la carpeta de los escaneos de este registro</translation>
    </message>
    <message>
        <source>How the scans are named, such as book{book}_page{page:3}.jpg ({page:3}: page 12 as 012); empty: guessed from the folder&apos;s files</source>
        <translation>Cómo se llaman los escaneos, como book{book}_page{page:3}.jpg ({page:3}: la página 12 como 012); vacío: se deduce de los archivos de la carpeta</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Nombres:</translation>
    </message>
    <message>
        <source>How many pages of the book&apos;s file come before the book&apos;s page 1</source>
        <translation>Cuántas páginas del archivo del libro van antes de la página 1 del libro</translation>
    </message>
    <message>
        <source>Page &amp;offset:</source>
        <translation>&amp;Desplazamiento de página:</translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation>G&amp;uías</translation>
    </message>
    <message>
        <source>The top and foot of the book&apos;s ruled lines: drag them once on any page of the book</source>
        <translation>El borde superior e inferior de las líneas pautadas del libro: arrástrelas una vez en cualquier página del libro</translation>
    </message>
    <message>
        <source>Light:</source>
        <translation>Luz:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>No image of Book %1, Page %2 in %3</source>
        <translation>No hay imagen del libro %1, página %2 en %3</translation>
    </message>
    <message>
        <source>There is no such folder: choose the folder of the scans with Folder...</source>
        <translation>No existe esa carpeta: elija la carpeta de los escaneos con Carpeta...</translation>
    </message>
    <message>
        <source>The names of its files hold no book and page numbers that could be told apart: type how they are named under Names, such as book{book}_page{page:3}.jpg.</source>
        <translation>Los nombres de sus archivos no contienen números de libro y página que se puedan distinguir: escriba en Nombres cómo se llaman, como book{book}_page{page:3}.jpg.</translation>
    </message>
    <message>
        <source>The book, page or line is no number.</source>
        <translation>El libro, la página o la línea no es un número.</translation>
    </message>
    <message>
        <source>No record on view</source>
        <translation>Ningún registro en pantalla</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>%1 has 1 page; this page would be its page %2.</source>
        <translation>%1 tiene 1 página; esta página sería su página %2.</translation>
    </message>
    <message>
        <source>%1 has %2 pages; this page would be its page %3.</source>
        <translation>%1 tiene %2 páginas; esta página sería su página %3.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>it is no PNG, JPEG, TIFF or PDF file</source>
        <translation>no es un archivo PNG, JPEG, TIFF ni PDF</translation>
    </message>
    <message>
        <source>the system does not let it be read</source>
        <translation>el sistema no permite leerlo</translation>
    </message>
    <message>
        <source>the PDF file asks for a password</source>
        <translation>el archivo PDF pide una contraseña</translation>
    </message>
    <message>
        <source>The image of Book %1, Page %2 cannot be read: %3 (%4).</source>
        <translation>La imagen del libro %1, página %2 no se puede leer: %3 (%4).</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3 of %4</source>
        <translation>Libro %1, página %2, línea %3 de %4</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3</source>
        <translation>Libro %1, página %2, línea %3</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, página %2</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Folder of the Scans</source>
        <translation>Carpeta de los escaneos</translation>
    </message>
    <message>
        <source>{book} and {page} may each stand once.</source>
        <translation>{book} y {page} pueden aparecer una vez cada uno.</translation>
    </message>
    <message>
        <source>A width, as in {page:3}, is 1 to 9.</source>
        <translation>Un ancho, como en {page:3}, va de 1 a 9.</translation>
    </message>
    <message>
        <source>The names are within the folder of the scans.</source>
        <translation>Los nombres quedan dentro de la carpeta de los escaneos.</translation>
    </message>
    <message>
        <source>It needs {page} (a file a page) or {book} (a file a book), or both.</source>
        <translation>Necesita {page} (un archivo por página) o {book} (un archivo por libro), o ambos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no naming pattern: %2</source>
        <translation>«%1» no es un patrón de nombres: %2</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Printing failed: no temporary file for the pages (%1) on the printer &quot;%2&quot;.</source>
        <translation>La impresión falló: no hay archivo temporal para las páginas (%1) en la impresora «%2».</translation>
    </message>
    <message>
        <source>Printing failed: no temporary file for the pages (%1) on the file &quot;%2&quot;.</source>
        <translation>La impresión falló: no hay archivo temporal para las páginas (%1) en el archivo «%2».</translation>
    </message>
    <message>
        <source>Printing failed: the pages could not be written to a temporary file on the printer &quot;%1&quot;.</source>
        <translation>La impresión falló: las páginas no se pudieron escribir en un archivo temporal, en la impresora «%1».</translation>
    </message>
    <message>
        <source>Printing failed: the pages could not be written to a temporary file on the file &quot;%1&quot;.</source>
        <translation>La impresión falló: las páginas no se pudieron escribir en un archivo temporal, en el archivo «%1».</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be started on the printer &quot;%1&quot;.</source>
        <translation>La impresión falló: el documento no se pudo empezar en la impresora «%1».</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be started on the file &quot;%1&quot;.</source>
        <translation>La impresión falló: el documento no se pudo empezar en el archivo «%1».</translation>
    </message>
    <message>
        <source>Printing failed: a new page could not be started on the printer &quot;%1&quot;.</source>
        <translation>La impresión falló: no se pudo empezar una página nueva en la impresora «%1».</translation>
    </message>
    <message>
        <source>Printing failed: a new page could not be started on the file &quot;%1&quot;.</source>
        <translation>La impresión falló: no se pudo empezar una página nueva en el archivo «%1».</translation>
    </message>
    <message>
        <source>Printing failed: a page could not be drawn on the printer &quot;%1&quot;.</source>
        <translation>La impresión falló: una página no se pudo dibujar en la impresora «%1».</translation>
    </message>
    <message>
        <source>Printing failed: a page could not be drawn on the file &quot;%1&quot;.</source>
        <translation>La impresión falló: una página no se pudo dibujar en el archivo «%1».</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be finished on the printer &quot;%1&quot;.</source>
        <translation>La impresión falló: el documento no se pudo terminar en la impresora «%1».</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be finished on the file &quot;%1&quot;.</source>
        <translation>La impresión falló: el documento no se pudo terminar en el archivo «%1».</translation>
    </message>
</context>
<context>
    <name>PrintListWindow</name>
    <message>
        <source>Print List</source>
        <translation>Lista de impresión</translation>
    </message>
    <message>
        <source>Records on the print list</source>
        <translation>Registros de la lista de impresión</translation>
    </message>
    <message>
        <source>Click a record, or press Enter on it, to show it in the main window</source>
        <translation>Haga clic en un registro, o pulse Intro sobre él, para mostrarlo en la ventana principal</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Quitar de la lista</translation>
    </message>
    <message>
        <source>Takes the selected records off the print list (key = DELETE)</source>
        <translation>Quita los registros seleccionados de la lista de impresión (tecla = SUPR)</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>Quitar &amp;todos</translation>
    </message>
    <message>
        <source>Empties the print list, as Clear List does</source>
        <translation>Vacía la lista de impresión, como Vaciar lista</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>The print list is empty.</source>
        <translation>La lista de impresión está vacía.</translation>
    </message>
    <message>
        <source>%1 on the print list</source>
        <translation>%1 en la lista de impresión</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> de %1 </translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <source>This page could not be drawn.</source>
        <translation>Esta página no se pudo dibujar.</translation>
    </message>
</context>
<context>
    <name>PrintSurface</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Imprimiendo la página %1 de %2…</translation>
    </message>
</context>
<context>
    <name>PrintedIndex</name>
    <message>
        <source>Index of names</source>
        <translation>Índice de nombres</translation>
    </message>
    <message>
        <source>Index by place of death</source>
        <translation>Índice por lugar de defunción</translation>
    </message>
    <message>
        <source>Index by place of interment</source>
        <translation>Índice por lugar de sepultura</translation>
    </message>
    <message>
        <source>Index by year of death</source>
        <translation>Índice por año de defunción</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>%1, deaths of %2</source>
        <translation>%1, defunciones de %2</translation>
    </message>
    <message>
        <source>%1, deaths of %2 to %3</source>
        <translation>%1, defunciones de %2 a %3</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>How to read an entry: the name as surname, given names; the year of death (- when the register gives none); and where the record stands in the register, as book/page/line: &quot;2/027/16&quot; is book 2, page 027, line 16.</source>
        <translation>Cómo leer una entrada: el nombre como apellido, nombres; el año de defunción (- cuando el registro no da ninguno); y dónde está el asiento en el registro, como libro/página/línea: «2/027/16» es el libro 2, página 027, línea 16.</translation>
    </message>
    <message>
        <source>Names are in alphabetical order; the bookmarks lead to each initial.</source>
        <translation>Los nombres están en orden alfabético; los marcadores llevan a cada inicial.</translation>
    </message>
    <message>
        <source>The names stand under each year, the years in order, those without one last under &quot;not given&quot;; the bookmarks lead to each of them.</source>
        <translation>Los nombres están bajo cada año, los años en orden, y los que no tienen ninguno al final, bajo «sin indicar»; los marcadores llevan a cada uno.</translation>
    </message>
    <message>
        <source>The names stand under each place, the places in alphabetical order, those without one last under &quot;not given&quot;; the bookmarks lead to each of them.</source>
        <translation>Los nombres están bajo cada lugar, los lugares en orden alfabético, y los que no tienen ninguno al final, bajo «sin indicar»; los marcadores llevan a cada uno.</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish as Web Site</source>
        <translation>Publicar como sitio web</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>The site works opened from this folder, from a USB stick or from any web host; it needs no program on the server. The folder must be new, empty, or hold a site published before, which is then replaced.</source>
        <translation>El sitio funciona abierto desde esta carpeta, desde una memoria USB o desde cualquier alojamiento web; no necesita ningún programa en el servidor. La carpeta debe ser nueva, estar vacía o contener un sitio publicado antes, que entonces se sustituye.</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publicar</translation>
    </message>
    <message>
        <source>Folder of the Web Site</source>
        <translation>Carpeta del sitio web</translation>
    </message>
    <message>
        <source>&amp;Language of the pages:</source>
        <translation>&amp;Idioma de las páginas:</translation>
    </message>
</context>
<context>
    <name>PublishingCommands</name>
    <message>
        <source>Publish as Web Site</source>
        <translation>Publicar como sitio web</translation>
    </message>
    <message>
        <source>Which records do you want to publish?</source>
        <translation>¿Qué registros quiere publicar?</translation>
    </message>
    <message>
        <source>-site</source>
        <translation>-sitio</translation>
    </message>
    <message>
        <source>Publishing %1 records...</source>
        <translation>Publicando %1 registros...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The site was not published: %1.</source>
        <translation>El sitio no se publicó: %1.</translation>
    </message>
    <message>
        <source>%1 records are published in %2. Open index.html there in a web browser, or copy the folder to a USB stick or a web host.</source>
        <translation>%1 registros están publicados en %2. Abra allí index.html en un navegador web, o copie la carpeta a una memoria USB o a un alojamiento web.</translation>
    </message>
    <message>
        <source>Print Index</source>
        <translation>Imprimir índice</translation>
    </message>
    <message>
        <source>Which records do you want in the index?</source>
        <translation>¿Qué registros quiere en el índice?</translation>
    </message>
    <message>
        <source>How do you want the index arranged?</source>
        <translation>¿Cómo quiere ordenar el índice?</translation>
    </message>
    <message>
        <source>By surname</source>
        <translation>Por apellido</translation>
    </message>
    <message>
        <source>By place of interment</source>
        <translation>Por lugar de sepultura</translation>
    </message>
    <message>
        <source>By place of death</source>
        <translation>Por lugar de defunción</translation>
    </message>
    <message>
        <source>By year of death</source>
        <translation>Por año de defunción</translation>
    </message>
    <message>
        <source>%1: %2 records</source>
        <translation>%1: %2 registros</translation>
    </message>
    <message>
        <source>Print as List</source>
        <translation>Imprimir como lista</translation>
    </message>
    <message>
        <source>Which records do you want to print as a list?</source>
        <translation>¿Qué registros quiere imprimir como lista?</translation>
    </message>
</context>
<context>
    <name>RecordFields</name>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Given Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Married/Single</source>
        <translation>Estado civil</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Lugar de nacimiento</translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation>Profesión</translation>
    </message>
    <message>
        <source>Death Key</source>
        <translation>Clave de defunción</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Fecha de defunción</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Lugar de defunción</translation>
    </message>
    <message>
        <source>Cause of Death</source>
        <translation>Causa de defunción</translation>
    </message>
    <message>
        <source>Duration of Illness</source>
        <translation>Duración de la enfermedad</translation>
    </message>
    <message>
        <source>Place of Interment</source>
        <translation>Lugar de sepultura</translation>
    </message>
    <message>
        <source>Date of Interment</source>
        <translation>Fecha de sepultura</translation>
    </message>
    <message>
        <source>Date of Record</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Fecha de defunción</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Lugar de defunción</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Libro/página/línea</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>RecordRows</name>
    <message>
        <source>Book:</source>
        <translation>Libro:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Father:</source>
        <translation>Padre:</translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation>Madre:</translation>
    </message>
    <message>
        <source>Married/Single:</source>
        <translation>Estado civil:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation variants="yes">
            <lengthvariant>Lugar de nacimiento:</lengthvariant>
            <lengthvariant>Natural de:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>Profesión:</translation>
    </message>
    <message>
        <source>Date of Death:</source>
        <translation variants="yes">
            <lengthvariant>Fecha de defunción:</lengthvariant>
            <lengthvariant>Fecha defunción:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Place of Death:</source>
        <translation>Lugar de defunción:</translation>
    </message>
    <message>
        <source>Cause of Death:</source>
        <translation variants="yes">
            <lengthvariant>Causa de defunción:</lengthvariant>
            <lengthvariant>Causa defunción:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Duration of Illness:</source>
        <translation variants="yes">
            <lengthvariant>Duración de la enfermedad:</lengthvariant>
            <lengthvariant>Duración:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Place of Interment:</source>
        <translation>Lugar de sepultura:</translation>
    </message>
    <message>
        <source>Date of Interment:</source>
        <translation>Fecha de sepultura:</translation>
    </message>
    <message>
        <source>Date of Record:</source>
        <translation>Fecha de registro:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
</context>
<context>
    <name>RecordSetChoice</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>Registro n.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Fecha de defunción</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Lugar de defunción</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Libro/página/línea</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Varón</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1, Book %2, Page %3, Line %4: %5</source>
        <translation>%1, libro %2, página %3, línea %4: %5</translation>
    </message>
    <message>
        <source>%1, died %2</source>
        <extracomment>A citation (%1), then the record&apos;s date of death as the register writes it.</extracomment>
        <translation>%1, falleció %2</translation>
    </message>
</context>
<context>
    <name>RegisterDoubt</name>
    <message>
        <source>%1 of the %2 lines looked at has fewer than 24 columns</source>
        <translation>%1 de las %2 líneas examinadas tiene menos de 24 columnas</translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at have fewer than 24 columns</source>
        <translation>%1 de las %2 líneas examinadas tienen menos de 24 columnas</translation>
    </message>
    <message>
        <source>%1 of %2 line has fewer than 24 columns</source>
        <translation>%1 de %2 línea tiene menos de 24 columnas</translation>
    </message>
    <message>
        <source>%1 of %2 lines has fewer than 24 columns</source>
        <translation>%1 de %2 líneas tiene menos de 24 columnas</translation>
    </message>
    <message>
        <source>%1 of %2 lines have fewer than 24 columns</source>
        <translation>%1 de %2 líneas tienen menos de 24 columnas</translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at holds a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 de las %2 líneas examinadas contiene un byte de control que ninguna transcripción tiene (el primero es el byte %3)</translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at hold a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 de las %2 líneas examinadas contienen un byte de control que ninguna transcripción tiene (el primero es el byte %3)</translation>
    </message>
    <message>
        <source>%1 of %2 line holds a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 de %2 línea contiene un byte de control que ninguna transcripción tiene (el primero es el byte %3)</translation>
    </message>
    <message>
        <source>%1 of %2 lines holds a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 de %2 líneas contiene un byte de control que ninguna transcripción tiene (el primero es el byte %3)</translation>
    </message>
    <message>
        <source>%1 of %2 lines hold a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 de %2 líneas contienen un byte de control que ninguna transcripción tiene (el primero es el byte %3)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>%1 does not look like a register: %2.</source>
        <translation>%1 no parece un registro: %2.</translation>
    </message>
    <message>
        <source>Open it anyway?</source>
        <translation>¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>it holds no text (it is empty, or begins with a NUL byte)</source>
        <translation>no contiene texto (está vacío, o empieza con un byte NUL)</translation>
    </message>
</context>
<context>
    <name>RelatedWindow</name>
    <message>
        <source>Related Records</source>
        <translation>Registros relacionados</translation>
    </message>
    <message>
        <source>No related records</source>
        <translation>Ningún registro relacionado</translation>
    </message>
    <message>
        <source>No record on view</source>
        <translation>Ningún registro en pantalla</translation>
    </message>
    <message>
        <source>Same father and mother</source>
        <translation>Mismo padre y misma madre</translation>
    </message>
    <message>
        <source>Same father</source>
        <translation>Mismo padre</translation>
    </message>
    <message>
        <source>Same mother</source>
        <translation>Misma madre</translation>
    </message>
    <message>
        <source>Same surname and place, within 60 days</source>
        <translation>Mismo apellido y lugar, en menos de 60 días</translation>
    </message>
    <message>
        <source>Possibly the same person</source>
        <translation>Posiblemente la misma persona</translation>
    </message>
    <message>
        <source>stillborn</source>
        <translation>nacido muerto</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 semanas</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>age about %1 at death</source>
        <translation>edad al morir: aprox. %1</translation>
    </message>
    <message>
        <source>age %1 at death</source>
        <translation>edad al morir: %1</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <comment>a span of years</comment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>born about %1</source>
        <translation>nacimiento hacia %1</translation>
    </message>
    <message>
        <source>born about %1 (%2)</source>
        <translation>nacimiento hacia %1 (%2)</translation>
    </message>
    <message>
        <source>Related records</source>
        <translation>Registros relacionados</translation>
    </message>
    <message>
        <source>Click a record, or press Enter on it, to show it in the main window</source>
        <translation>Haga clic en un registro, o pulse Intro sobre él, para mostrarlo en la ventana principal</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>ScanCheckBar</name>
    <message>
        <source>Confirm (Enter)</source>
        <translation>Confirmar (Intro)</translation>
    </message>
    <message>
        <source>The record reads as the scan: mark it confirmed and go on</source>
        <translation>El registro se lee como el escaneo: marcarlo como confirmado y seguir</translation>
    </message>
    <message>
        <source>To Do... (F)</source>
        <translation>Pendiente... (F)</translation>
    </message>
    <message>
        <source>The record needs another look: mark it to do, with a note, and go on</source>
        <translation>El registro necesita otra revisión: marcarlo como pendiente, con una nota, y seguir</translation>
    </message>
    <message>
        <source>Back (Backspace)</source>
        <translation>Atrás (Retroceso)</translation>
    </message>
    <message>
        <source>The record before</source>
        <translation>El registro anterior</translation>
    </message>
    <message>
        <source>Stop Checking</source>
        <translation>Terminar el cotejo</translation>
    </message>
    <message>
        <source>Close the check; the marks stay</source>
        <translation>Cerrar el cotejo; las marcas se quedan</translation>
    </message>
    <message>
        <source>The records cannot be checked against the scans while the research marks cannot be changed.</source>
        <translation>Los registros no se pueden cotejar con los escaneos mientras las marcas de investigación no se puedan cambiar.</translation>
    </message>
    <message>
        <source>Another viewer changed the note of this record meanwhile, so yours was not kept. The note now reads:

%1</source>
        <translation>Otro visor cambió entretanto la nota de este registro, así que la suya no se guardó. La nota dice ahora:

%1</translation>
    </message>
    <message>
        <source>Confirmed; that was the last record.</source>
        <translation>Confirmado; ese era el último registro.</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>What needs another look in %1 (Book %2, Page %3, Line %4)?</source>
        <translation>¿Qué necesita otra revisión en %1 (libro %2, página %3, línea %4)?</translation>
    </message>
    <message>
        <source>To do; that was the last record.</source>
        <translation>Pendiente; ese era el último registro.</translation>
    </message>
    <message>
        <source>%1 - Book %2, Page %3, Line %4</source>
        <translation>%1 - libro %2, página %3, línea %4</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 de %2 cotejados</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin cotejar</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Published %1. Every entry as transcribed; cite the register&apos;s book, page and line.</source>
        <translation>Publicado el %1. Cada asiento tal como se transcribió; cite el libro, la página y la línea del registro.</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>(no surname)</source>
        <translation>(sin apellido)</translation>
    </message>
    <message>
        <source>Search the register</source>
        <translation>Buscar en el registro</translation>
    </message>
    <message>
        <source>%1. Letter case and accents do not count: &quot;pena&quot; finds &quot;Peña&quot;. Every field is optional; a record must match all that are filled in.</source>
        <translation>%1. No cuentan mayúsculas ni acentos: «pena» encuentra «Peña». Todos los campos son opcionales; un registro debe coincidir con todos los que se rellenen.</translation>
    </message>
    <message>
        <source>Searching needs JavaScript. Without it, the %1 leads to every record.</source>
        <translation>La búsqueda necesita JavaScript. Sin él, el %1 lleva a todos los registros.</translation>
    </message>
    <message>
        <source>surname index</source>
        <translation>índice de apellidos</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>How to match the surname</source>
        <translation>Cómo comparar el apellido</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>suena como</translation>
    </message>
    <message>
        <source>sounds like (Daitch-Mokotoff)</source>
        <translation>suena como (Daitch-Mokotoff)</translation>
    </message>
    <message>
        <source>pattern with * and ?</source>
        <translation>patrón con * y ?</translation>
    </message>
    <message>
        <source>Given names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Include abbreviations and nicknames</source>
        <translation>Incluir abreviaturas y apodos</translation>
    </message>
    <message>
        <source>Died from year</source>
        <translation>Fallecido desde el año</translation>
    </message>
    <message>
        <source>to year</source>
        <translation>hasta el año</translation>
    </message>
    <message>
        <source>Age at death from</source>
        <translation>Edad al morir desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femenino</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>Place of death</source>
        <translation>Lugar de defunción</translation>
    </message>
    <message>
        <source>Place of interment</source>
        <translation>Lugar de sepultura</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Padre o madre</translation>
    </message>
    <message>
        <source>Cause of death</source>
        <translation>Causa de defunción</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>En cualquier campo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Registros encontrados</translation>
    </message>
    <message>
        <source>Result pages</source>
        <translation>Páginas de resultados</translation>
    </message>
    <message>
        <source>Records %1 to %2</source>
        <translation>Registros %1 a %2</translation>
    </message>
    <message>
        <source>%1 to %2 (of %3, in name order).</source>
        <translation>De %1 a %2 (de %3, por orden de nombre).</translation>
    </message>
    <message>
        <source>Every record of this page</source>
        <translation>Todos los registros de esta página</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiada</translation>
    </message>
    <message>
        <source>Select the citation and copy it</source>
        <translation>Seleccione la cita y cópiela</translation>
    </message>
    <message>
        <source>Copy citation</source>
        <translation>Copiar la cita</translation>
    </message>
    <message>
        <source>Record pages</source>
        <translation>Páginas de registros</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Every surname of the register with its number of records, grouped by the first letter. Surnames written alike but for letter case, accents or blanks count as one, under the form written most often.</source>
        <translation>Todos los apellidos del registro con su número de registros, agrupados por la primera letra. Los apellidos escritos igual salvo mayúsculas, acentos o espacios cuentan como uno, bajo la forma escrita más a menudo.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 surnames</source>
        <translation>%1 apellidos</translation>
    </message>
    <message>
        <source>Surnames: %1</source>
        <translation>Apellidos: %1</translation>
    </message>
    <message>
        <source>Every initial</source>
        <translation>Todas las iniciales</translation>
    </message>
    <message>
        <source>How to match the surname must be begins, exact, sounds, dm or pattern.</source>
        <translation>La forma de comparar el apellido debe ser begins, exact, sounds, dm o pattern.</translation>
    </message>
    <message>
        <source>The sex must be f or m.</source>
        <translation>El sexo debe ser f o m.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Searching: %1% of the register read.</source>
        <translation>Buscando: leído el %1 % del registro.</translation>
    </message>
    <message>
        <source>The site&apos;s data could not be read: %1.</source>
        <translation>No se pudieron leer los datos del sitio: %1.</translation>
    </message>
    <message>
        <source>%1, %2 to %3 shown</source>
        <translation>%1; se muestran del %2 al %3</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>edad %1</translation>
    </message>
    <message>
        <source>died %1</source>
        <translation>falleció %1</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3</source>
        <translation>Libro %1, página %2, línea %3</translation>
    </message>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>Previous 1000</source>
        <translation>1000 anteriores</translation>
    </message>
    <message>
        <source>Next 1000</source>
        <translation>1000 siguientes</translation>
    </message>
    <message>
        <source>Citation</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1 surname</source>
        <translation>%1 apellido</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere sustituirlo?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sustituir</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation>Defunciones</translation>
    </message>
    <message>
        <source>Unusual</source>
        <translation>Inusual</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>Year and month</source>
        <translation>Año y mes</translation>
    </message>
    <message>
        <source>year and month</source>
        <translation>año y mes</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>age</source>
        <translation>edad</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>cause</source>
        <translation>causa</translation>
    </message>
    <message>
        <source>Cause group</source>
        <translation>Grupo de causas</translation>
    </message>
    <message>
        <source>cause group</source>
        <translation>grupo de causas</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>place of death</source>
        <translation>lugar de defunción</translation>
    </message>
    <message>
        <source>Statistics Selection</source>
        <translation>Selección de estadísticas</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Estadísticas - %1</translation>
    </message>
    <message>
        <source>All causes</source>
        <translation>Todas las causas</translation>
    </message>
    <message>
        <source>Count &amp;by:</source>
        <translation>Contar &amp;por:</translation>
    </message>
    <message>
        <source>&amp;Records:</source>
        <translation>&amp;Registros:</translation>
    </message>
    <message>
        <source>Cause &amp;group:</source>
        <translation>&amp;Grupo de causas:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Choose a bar or a row to list its records.</source>
        <translation>Elija una barra o una fila para listar sus registros.</translation>
    </message>
    <message>
        <source>Records of the chosen figure</source>
        <translation>Registros de la cifra elegida</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>G&amp;uardar gráfico...</translation>
    </message>
    <message>
        <source>C&amp;opy Chart</source>
        <translation>C&amp;opiar gráfico</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Imprimir gráfico...</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>&amp;Exportar tabla...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 records counted</source>
        <translation>%1 registros contados</translation>
    </message>
    <message>
        <source>%1 of %2 records counted (the others give no month and year)</source>
        <translation>%1 de %2 registros contados (los demás no dan mes y año)</translation>
    </message>
    <message>
        <source>Records of &quot;%1&quot;: %2</source>
        <translation>Registros de «%1»: %2</translation>
    </message>
    <message>
        <source>Deaths by %1 - %2, %3</source>
        <translation>Defunciones por %1 - %2, %3</translation>
    </message>
    <message>
        <source>Deaths by %1 - %2</source>
        <translation>Defunciones por %1 - %2</translation>
    </message>
    <message>
        <source>The chart cannot be saved: it has %1. Export Table writes every figure.</source>
        <translation>El gráfico no se puede guardar: tiene %1. Exportar tabla escribe todas las cifras.</translation>
    </message>
    <message>
        <source>The chart cannot be saved: %1.</source>
        <translation>El gráfico no se puede guardar: %1.</translation>
    </message>
    <message>
        <source>The chart cannot be copied: it has %1. Export Table writes every figure.</source>
        <translation>El gráfico no se puede copiar: tiene %1. Exportar tabla escribe todas las cifras.</translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation>El gráfico no se puede copiar: %1.</translation>
    </message>
    <message>
        <source>The chart cannot be printed: it has %1. Export Table writes every figure.</source>
        <translation>El gráfico no se puede imprimir: tiene %1. Exportar tabla escribe todas las cifras.</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Proteger fórmulas para hojas de cálculo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the records counted, their cause group</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 records counted - %4</source>
        <translation>%1 - %2 - %3 registros contados - %4</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the day under a chart</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>PRINT LIST</source>
        <translation>LISTA DE IMPRESIÓN</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation>Vacía la lista de impresión</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Imprimir lista</translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation>Imprime los registros de la lista, 2 por página</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Añadir a lista</translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation>Añade el registro actual a la lista de impresión</translation>
    </message>
    <message>
        <source>Go to first death record (Key = HOME)</source>
        <translation>Ir al primer registro de defunción (tecla = INICIO)</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Jump back 10 death records (key = CTRL + LEFT ARROW)</source>
        <translation>Retroceder 10 registros de defunción (tecla = CTRL + FLECHA IZQUIERDA)</translation>
    </message>
    <message>
        <source>Ten records back</source>
        <translation>Diez registros atrás</translation>
    </message>
    <message>
        <source>Previous death record (key = LEFT ARROW)</source>
        <translation>Registro de defunción anterior (tecla = FLECHA IZQUIERDA)</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next death record (key = RIGHT ARROW)</source>
        <translation>Registro de defunción siguiente (tecla = FLECHA DERECHA)</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Jump forward 10 death records (key = CTRL + RIGHT ARROW)</source>
        <translation>Avanzar 10 registros de defunción (tecla = CTRL + FLECHA DERECHA)</translation>
    </message>
    <message>
        <source>Ten records forward</source>
        <translation>Diez registros adelante</translation>
    </message>
    <message>
        <source>Go to last death record (key = END)</source>
        <translation>Ir al último registro de defunción (tecla = FIN)</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation>Ordena los registros por el campo de la pestaña y permite buscar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation variants="yes">
            <lengthvariant>Fecha de defunción</lengthvariant>
            <lengthvariant>Fecha def.</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation>Libro/página</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation variants="yes">
            <lengthvariant>Lugar de defunción</lengthvariant>
            <lengthvariant>Lugar def.</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Interment</source>
        <translation>Sepultura</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation>Elija el mes</translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation>Elija el día</translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation>Elija el año</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find the death date</source>
        <translation>Buscar la fecha de defunción</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nueva búsqueda</translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation>Reiniciar la búsqueda para empezar de nuevo</translation>
    </message>
    <message>
        <source>Book Number</source>
        <translation>Número de libro</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation variants="yes">
            <lengthvariant>Número de página:</lengthvariant>
            <lengthvariant>N.º de página:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation>Elija el número de página</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation>Ir a la página</translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation>Elija el nombre del padre</translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation>Buscar el padre</translation>
    </message>
    <message>
        <source>Select the mother&apos;s name</source>
        <translation>Elija el nombre de la madre</translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation>Buscar la madre</translation>
    </message>
    <message>
        <source>Select the place of death</source>
        <translation>Elija el lugar de defunción</translation>
    </message>
    <message>
        <source>Find the place of death</source>
        <translation>Buscar el lugar de defunción</translation>
    </message>
    <message>
        <source>Select the place of interment</source>
        <translation>Elija el lugar de sepultura</translation>
    </message>
    <message>
        <source>Find the place of interment</source>
        <translation>Buscar el lugar de sepultura</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>Registro n.º</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation>Imprime el registro en pantalla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>Cargando %1…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>The Death Register of Tolvane County</source>
        <translation>El registro de defunciones del condado de Tolvane</translation>
    </message>
    <message>
        <source>This listing holds all the records found in the two death register books of</source>
        <translation>Este listado contiene todos los asientos de los dos libros de registro de</translation>
    </message>
    <message>
        <source>Tolvane County, which are kept at the county courthouse in Brenholm. The books</source>
        <translation>defunciones del condado de Tolvane, que se guardan en el juzgado del condado</translation>
    </message>
    <message>
        <source>cover the years 1892 to 1915: the county began to record deaths when a state</source>
        <translation>en Brenholm. Los libros abarcan de 1892 a 1915: el condado empezó a registrar</translation>
    </message>
    <message>
        <source>law of 1891 required it, and stopped when the state took the records over.</source>
        <translation>las defunciones por una ley estatal de 1891, y paró cuando el estado las asumió.</translation>
    </message>
    <message>
        <source>The transcription was made from digital images of the register books, then</source>
        <translation>La transcripción se hizo a partir de imágenes digitales de los libros de</translation>
    </message>
    <message>
        <source>compared with the books themselves and corrected. Every entry is copied</source>
        <translation>registro, luego se cotejó con los propios libros y se corrigió. Cada asiento</translation>
    </message>
    <message>
        <source>exactly as it stands in the books, spelling and abbreviations included.</source>
        <translation>está copiado tal como figura en los libros, con su ortografía y abreviaturas.</translation>
    </message>
    <message>
        <source>Where the handwriting left the reading of a word or a number in doubt, the</source>
        <translation>Donde la letra dejaba en duda la lectura de una palabra o de un número, el</translation>
    </message>
    <message>
        <source>entry carries a question mark.</source>
        <translation>asiento lleva un signo de interrogación.</translation>
    </message>
    <message>
        <source>This file and this program may be copied and passed on freely, as long as</source>
        <translation>Este archivo y este programa pueden copiarse y pasarse a otros libremente,</translation>
    </message>
    <message>
        <source>this notice goes with them. They may not be used, in whole or in part, in</source>
        <translation>siempre que este aviso vaya con ellos. No pueden usarse, ni en todo ni en parte,</translation>
    </message>
    <message>
        <source>any printed or electronic publication that is sold or for which a fee is</source>
        <translation>en ninguna publicación impresa o electrónica que se venda o por la que se cobre,</translation>
    </message>
    <message>
        <source>charged, without the permission of the editor of the transcription, who can</source>
        <translation>sin el permiso del editor de la transcripción, con quien se puede contactar</translation>
    </message>
    <message>
        <source>be reached through the Tolvane County Register Project at the county</source>
        <translation>a través del Tolvane County Register Project en el juzgado del condado en</translation>
    </message>
    <message>
        <source>courthouse in Brenholm.</source>
        <translation>Brenholm.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Transcribed 2026: Tolvane Register Project, P.O. Box 212, Brenholm</source>
        <translation>Transcrito en 2026: Tolvane Register Project, P.O. Box 212, Brenholm</translation>
    </message>
    <message>
        <source>Program 2026 by the Register Viewer team, version %1</source>
        <translation>Programa de 2026 del equipo Register Viewer, versión %1</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How a day is written out (QDate&apos;s format: MMMM the month&apos;s name, d the day, yyyy the year).</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language in that language itself (&quot;Deutsch&quot;).</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The viewer cannot start: %1.</source>
        <translation>El visor no puede iniciarse: %1.</translation>
    </message>
</context>
</TS>
