<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChartImages</name>
    <message>
        <source>there is not enough memory for a picture of %1 × %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PNG image could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SVG image could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureChart</name>
    <message>
        <source>%1 years, and at most %2 can be drawn legibly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bars, and at most %2 can be drawn legibly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureChartView</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stillborn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15-24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25-44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45-64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>65-84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>85 and over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillbirth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premature birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Childbirth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuberculosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Influenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneumonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typhoid fever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diphtheria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarlet fever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whooping cough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infant diarrhoea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cholera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysentery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowel disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropsy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kidney disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meningitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convulsions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teething</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallpox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erysipelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accident</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood poisoning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronchitis and asthma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleurisy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appendicitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peritonitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liver disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rheumatism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the list of recent registers? The registers themselves stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte-order mark for Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registers (*.mrv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which records do you want to export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as GEDCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEDCOM files (*.ged);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which records do you want to preview?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>Find Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>No record matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds like (Daitch-Mokotoff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pattern with * and ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to match the surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the surname is matched: &quot;sounds like&quot; compares Soundex codes, &quot;Daitch-Mokotoff&quot; also hears German and Slavic spellings alike; in a pattern * stands for any letters, ? for one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include abbreviations and nicknames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the father&apos;s or the mother&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to find in any one field of the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the records with research marks (Edit &gt; Marks...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Surname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Given names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Died fro&amp;m year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Place of death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of &amp;interment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cause of death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any&amp;where:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar&amp;ks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Citations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to p&amp;rint list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the selected records to the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all matc&amp;hes to print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds every record of the list to the print list, in the list&apos;s order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;William&quot; also finds &quot;Wm.&quot;, &quot;Will&quot; and &quot;Bill&quot;, in the given names and in the parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A year, or one with unknown last digits: 18?? is 1800 to 1899</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole years at death, 0 to 150; a stillbirth is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age at &amp;death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The surname, matched as the box beside it says; letter case and accents do not count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A given name as it begins: &quot;Mar&quot; finds Mary and Margaret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first year of death to find, such as 1895</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last year of death to find, that year included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the place of interment, such as a cemetery&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the cause of death, as the register writes it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Manual - Tolvane County Death Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts - Tolvane County Death Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten records back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten records forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in a box of a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses the tab&apos;s button (Go, Find, Find next)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the menu or presses the button whose letter is underlined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Transcriptions (*.csv *.tsv *.txt *.ods *.xlsx *.xls);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a spreadsheet, and LibreOffice is not installed to read it. Please save the sheet as CSV (Text CSV) and import that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 2 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice could not save it as CSV. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registers (*.mrv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>keep in notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row also gets: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, read as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems: every row reads as it should.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 cannot be used:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First row names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day before month (D/M/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s rows, and what each column goes to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows as the register will hold them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles (*.profile *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is not FIELD = SOURCE: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: unknown field &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the field %2 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: cannot read the source &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is no value for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: no column is headed &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem (the register is written all the same):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems (the register is written all the same):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportField</name>
    <message>
        <source>book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>married</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birthplace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>death-month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>death-day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>death-year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>death-place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interment-place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interment-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>death-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportGuard</name>
    <message>
        <source>Cannot write %1: it is the transcription being imported, which is only read. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Row %1, %2: date not read: &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2: not in Windows-1252: &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2: longer than the field (cut when read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: a quote is not closed: the rest of the file is one value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The viewer will be in %1 the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice of language cannot be kept: the settings file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as &amp;GEDCOM...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export with &amp;Marks as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Ci&amp;tation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar&amp;ks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Person...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Related Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Transcription...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish as &amp;Web Site...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print as &amp;List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im&amp;port Marks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Mar&amp;ks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Print Lis&amp;t...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print In&amp;dex...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Against Scans...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tolvane County Death Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkCommands</name>
    <message>
        <source>Marked Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export with Marks as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which records do you want to export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkFileCommands</name>
    <message>
        <source>Mark files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This register has no marks to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be imported; nothing was imported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where a mark of the file and yours differ, which do you want to keep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added: %1. Updated: %2. Unchanged: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the status was &quot;%2&quot; here and &quot;%3&quot; in the file; kept theirs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the status was &quot;%2&quot; here and &quot;%3&quot; in the file; kept yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the note was &quot;%2&quot; here and &quot;%3&quot; in the file; kept theirs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the note was &quot;%2&quot; here and &quot;%3&quot; in the file; kept yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: fits no record of this register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkStar</name>
    <message>
        <source>Marked record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarksWindow</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record on view:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moved or changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 marked record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 marked records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 moved or changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note holds at most %1 characters: the last %2 characters of what was pasted were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another viewer changed the note of %1 meanwhile to:

%2

Your note:

%3

Put your note in its place?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep My Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records have this book, page, line and names; the mark is on each of them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file is larger than any register can be (2 GiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to load it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is neither a file nor a pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing came through the pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &quot;%1 %2, %3&quot; is not valid.  Please check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1 does not contain Page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Print List is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane County Death Records - Brenholm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane County Death Records - Brenholm (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record on View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: it is the register %2, which is never overwritten. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give at least one criterion to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A surname to sound like needs at least one letter from a to z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to year is before the from year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The from year must be a whole number from 1 to 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to year must be a whole number from 1 to 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The surname is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given names are empty or only blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parent&apos;s name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The place of death is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The place of interment is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cause of death is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to find anywhere is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to list the matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to find the next match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to find the previous match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to export the records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to find the related records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane County Death Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: it is the marks database %2, which is never overwritten. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: it is a file of the marks database %2, which is never overwritten. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The surname pattern has no letter, digit, * or ?.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The surname has no letter or digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to age is below the from age.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The from age must be a whole number from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to age must be a whole number from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH must be a whole number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to import the transcription.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to publish the records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to print the index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to print the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the Statistics window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to save the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to copy the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to print the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to export the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to list the records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to count these records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is read-only. Marks are shown but cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be opened (%2). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a marks database. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is the register %2, which is never written. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be used: %2 beside it is the register %3, which is never written. Marks are not shown and cannot be saved; the files are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is not a file. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be used: %2 beside it is no file SQLite made for it. Marks are not shown and cannot be saved; the files are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is held by another program (%2). Marks are not shown and cannot be saved; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be read (%2). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created. Marks cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be written (%2). Marks are shown but cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created: its folder cannot be made. Marks cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created (%2). Marks cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 cannot be made ready (%2). Marks cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 was written by a newer version of this program (format %2; this version knows format %3). Marks are shown but cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 was written by a newer version of this program (format %2) and cannot be read by this one. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is damaged. Marks are shown as far as they can be read but cannot be changed; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is damaged (its tables cannot be read). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is busy: another program is writing to it. The change was not saved; try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks database %1 is read-only. The change was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved in the marks database %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks cannot be read from %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder for the marks database can be found: none is named. Marks are not shown and cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder for the marks database can be found: %1. Marks are not shown and cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note is longer than %1 characters; it was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no record %1 in this register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks are kept only for a register in a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No register is on view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is not set to an absolute path, and the system names no home folder for this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither %1 nor HOME is set to an absolute path, and the system names no home folder for this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty; a mark file starts with its column titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: there is no column &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the star &quot;%2&quot; is not yes or no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the status &quot;%2&quot; is not to do, confirmed or not mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the note is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the same record as line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will print %1 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview holds %1 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters; the file is not read further</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the %2 is longer than %3 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more lines that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageImageWindow</name>
    <message>
        <source>Page Image - Tolvane County Death Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As wide as the window (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole page (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quarter turn clockwise (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness of the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast of the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness and contrast as scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder of this register&apos;s scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the scans are named, such as book{book}_page{page:3}.jpg ({page:3}: page 12 as 012); empty: guessed from the folder&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pages of the book&apos;s file come before the book&apos;s page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top and foot of the book&apos;s ruled lines: drag them once on any page of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image of Book %1, Page %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such folder: choose the folder of the scans with Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names of its files hold no book and page numbers that could be told apart: type how they are named under Names, such as book{book}_page{page:3}.jpg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book, page or line is no number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record on view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has 1 page; this page would be its page %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 pages; this page would be its page %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no PNG, JPEG, TIFF or PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system does not let it be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF file asks for a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image of Book %1, Page %2 cannot be read: %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the Scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{book} and {page} may each stand once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A width, as in {page:3}, is 1 to 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names are within the folder of the scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs {page} (a file a page) or {book} (a file a book), or both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no naming pattern: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Printing failed: no temporary file for the pages (%1) on the printer &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: no temporary file for the pages (%1) on the file &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the pages could not be written to a temporary file on the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the pages could not be written to a temporary file on the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the document could not be started on the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the document could not be started on the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: a new page could not be started on the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: a new page could not be started on the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: a page could not be drawn on the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: a page could not be drawn on the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the document could not be finished on the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the document could not be finished on the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintListWindow</name>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records on the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a record, or press Enter on it, to show it in the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the selected records off the print list (key = DELETE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the print list, as Clear List does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print list is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the print list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSurface</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintedIndex</name>
    <message>
        <source>Index of names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index by place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index by place of interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index by year of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, deaths of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, deaths of %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to read an entry: the name as surname, given names; the year of death (- when the register gives none); and where the record stands in the register, as book/page/line: &quot;2/027/16&quot; is book 2, page 027, line 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names are in alphabetical order; the bookmarks lead to each initial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names stand under each year, the years in order, those without one last under &quot;not given&quot;; the bookmarks lead to each of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names stand under each place, the places in alphabetical order, those without one last under &quot;not given&quot;; the bookmarks lead to each of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish as Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site works opened from this folder, from a USB stick or from any web host; it needs no program on the server. The folder must be new, empty, or hold a site published before, which is then replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of the pages:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublishingCommands</name>
    <message>
        <source>Publish as Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which records do you want to publish?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing %1 records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site was not published: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records are published in %2. Open index.html there in a web browser, or copy the folder to a USB stick or a web host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which records do you want in the index?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you want the index arranged?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By place of interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By year of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print as List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which records do you want to print as a list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordFields</name>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Married/Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of Illness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordRows</name>
    <message>
        <source>Book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Married/Single:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause of Death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of Illness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Interment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Interment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSetChoice</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Book %2, Page %3, Line %4: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, died %2</source>
        <extracomment>A citation (%1), then the record&apos;s date of death as the register writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterDoubt</name>
    <message>
        <source>%1 of the %2 lines looked at has fewer than 24 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at have fewer than 24 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 line has fewer than 24 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines has fewer than 24 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines have fewer than 24 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at holds a control byte no transcription has (the first is byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at hold a control byte no transcription has (the first is byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 line holds a control byte no transcription has (the first is byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines holds a control byte no transcription has (the first is byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines hold a control byte no transcription has (the first is byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not look like a register: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no text (it is empty, or begins with a NUL byte)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelatedWindow</name>
    <message>
        <source>Related Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No related records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record on view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same father and mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same surname and place, within 60 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possibly the same person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stillborn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>age about %1 at death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>age %1 at death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2</source>
        <comment>a span of years</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>born about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>born about %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a record, or press Enter on it, to show it in the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanCheckBar</name>
    <message>
        <source>Confirm (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record reads as the scan: mark it confirmed and go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do... (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record needs another look: mark it to do, with a note, and go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back (Backspace)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the check; the marks stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records cannot be checked against the scans while the research marks cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another viewer changed the note of this record meanwhile, so yours was not kept. The note now reads:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed; that was the last record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What needs another look in %1 (Book %2, Page %3, Line %4)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do; that was the last record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Book %2, Page %3, Line %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Published %1. Every entry as transcribed; cite the register&apos;s book, page and line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Letter case and accents do not count: &quot;pena&quot; finds &quot;Peña&quot;. Every field is optional; a record must match all that are filled in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching needs JavaScript. Without it, the %1 leads to every record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surname index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to match the surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds like (Daitch-Mokotoff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pattern with * and ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include abbreviations and nicknames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Died from year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age at death from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching: %1% of the register read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 to %3 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>age %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>died %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s data could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to match the surname must be begins, exact, sounds, dm or pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sex must be f or m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 (of %3, in name order).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every record of this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no surname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy citation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the citation and copy it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every surname of the register with its number of records, grouped by the first letter. Surnames written alike but for letter case, accents or blanks count as one, under the form written most often.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 surnames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surnames: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every initial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Save Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year and month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year and month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cause group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All causes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause &amp;group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a bar or a row to list its records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records of the chosen figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 records counted (the others give no month and year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaths by %1 - %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaths by %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be saved: it has %1. Export Table writes every figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be copied: it has %1. Export Table writes every figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be printed: it has %1. Export Table writes every figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the records counted, their cause group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3 records counted - %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the day under a chart</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>PRINT LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to first death record (Key = HOME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump back 10 death records (key = CTRL + LEFT ARROW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten records back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous death record (key = LEFT ARROW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next death record (key = RIGHT ARROW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump forward 10 death records (key = CTRL + RIGHT ARROW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten records forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to last death record (key = END)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the death date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the mother&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the place of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the place of interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the place of interment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>The Death Register of Tolvane County</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This listing holds all the records found in the two death register books of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane County, which are kept at the county courthouse in Brenholm. The books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cover the years 1892 to 1915: the county began to record deaths when a state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>law of 1891 required it, and stopped when the state took the records over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transcription was made from digital images of the register books, then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compared with the books themselves and corrected. Every entry is copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exactly as it stands in the books, spelling and abbreviations included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the handwriting left the reading of a word or a number in doubt, the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry carries a question mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file and this program may be copied and passed on freely, as long as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this notice goes with them. They may not be used, in whole or in part, in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any printed or electronic publication that is sold or for which a fee is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charged, without the permission of the editor of the transcription, who can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be reached through the Tolvane County Register Project at the county</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>courthouse in Brenholm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribed 2026: Tolvane Register Project, P.O. Box 212, Brenholm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 2026 by the Register Viewer team, version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How a day is written out (QDate&apos;s format: MMMM the month&apos;s name, d the day, yyyy the year).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language in that language itself (&quot;Deutsch&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The viewer cannot start: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
