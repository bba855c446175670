<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChartImages</name>
    <message>
        <source>there is not enough memory for a picture of %1 × %2 pixels</source>
        <translation>es ist nicht genug Speicher für ein Bild von %1 × %2 Pixeln frei</translation>
    </message>
    <message>
        <source>the PNG image could not be made</source>
        <translation>das PNG-Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the SVG image could not be made</source>
        <translation>das SVG-Bild konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>FigureChart</name>
    <message>
        <source>%1 years, and at most %2 can be drawn legibly</source>
        <translation>%1 Jahre, lesbar zeichnen lassen sich höchstens %2</translation>
    </message>
    <message>
        <source>%1 bars, and at most %2 can be drawn legibly</source>
        <translation>%1 Balken, lesbar zeichnen lassen sich höchstens %2</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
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
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>stillborn</source>
        <translation>totgeboren</translation>
    </message>
    <message>
        <source>under 1</source>
        <translation>unter 1</translation>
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
        <translation>85 und älter</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Stillbirth</source>
        <translation>Totgeburt</translation>
    </message>
    <message>
        <source>Premature birth</source>
        <translation>Frühgeburt</translation>
    </message>
    <message>
        <source>Childbirth</source>
        <translation>Kindbett</translation>
    </message>
    <message>
        <source>Tuberculosis</source>
        <translation>Tuberkulose</translation>
    </message>
    <message>
        <source>Influenza</source>
        <translation>Grippe</translation>
    </message>
    <message>
        <source>Pneumonia</source>
        <translation>Lungenentzündung</translation>
    </message>
    <message>
        <source>Typhoid fever</source>
        <translation>Typhus</translation>
    </message>
    <message>
        <source>Diphtheria</source>
        <translation>Diphtherie</translation>
    </message>
    <message>
        <source>Croup</source>
        <translation>Krupp</translation>
    </message>
    <message>
        <source>Scarlet fever</source>
        <translation>Scharlach</translation>
    </message>
    <message>
        <source>Measles</source>
        <translation>Masern</translation>
    </message>
    <message>
        <source>Whooping cough</source>
        <translation>Keuchhusten</translation>
    </message>
    <message>
        <source>Infant diarrhoea</source>
        <translation>Brechdurchfall der Säuglinge</translation>
    </message>
    <message>
        <source>Cholera</source>
        <translation>Cholera</translation>
    </message>
    <message>
        <source>Dysentery</source>
        <translation>Ruhr</translation>
    </message>
    <message>
        <source>Bowel disease</source>
        <translation>Darmkrankheit</translation>
    </message>
    <message>
        <source>Dropsy</source>
        <translation>Wassersucht</translation>
    </message>
    <message>
        <source>Kidney disease</source>
        <translation>Nierenkrankheit</translation>
    </message>
    <message>
        <source>Heat stroke</source>
        <translation>Hitzschlag</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Schlaganfall</translation>
    </message>
    <message>
        <source>Heart disease</source>
        <translation>Herzkrankheit</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Meningitis</source>
        <translation>Hirnhautentzündung</translation>
    </message>
    <message>
        <source>Old age</source>
        <translation>Altersschwäche</translation>
    </message>
    <message>
        <source>Wasting</source>
        <translation>Auszehrung</translation>
    </message>
    <message>
        <source>Debility</source>
        <translation>Entkräftung</translation>
    </message>
    <message>
        <source>Convulsions</source>
        <translation>Krämpfe</translation>
    </message>
    <message>
        <source>Teething</source>
        <translation>Zahnen</translation>
    </message>
    <message>
        <source>Smallpox</source>
        <translation>Pocken</translation>
    </message>
    <message>
        <source>Erysipelas</source>
        <translation>Wundrose</translation>
    </message>
    <message>
        <source>Malaria</source>
        <translation>Malaria</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Selbstmord</translation>
    </message>
    <message>
        <source>Violence</source>
        <translation>Gewalt</translation>
    </message>
    <message>
        <source>Accident</source>
        <translation>Unfall</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Blood poisoning</source>
        <translation>Blutvergiftung</translation>
    </message>
    <message>
        <source>Bronchitis and asthma</source>
        <translation>Bronchitis und Asthma</translation>
    </message>
    <message>
        <source>Pleurisy</source>
        <translation>Rippenfellentzündung</translation>
    </message>
    <message>
        <source>Appendicitis</source>
        <translation>Blinddarmentzündung</translation>
    </message>
    <message>
        <source>Peritonitis</source>
        <translation>Bauchfellentzündung</translation>
    </message>
    <message>
        <source>Liver disease</source>
        <translation>Leberkrankheit</translation>
    </message>
    <message>
        <source>Rheumatism</source>
        <translation>Rheuma</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Zuckerkrankheit</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Empty the list of recent registers? The registers themselves stay where they are.</source>
        <translation>Die Liste der zuletzt geöffneten Register leeren? Die Register selbst bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Byte-order mark for Excel</source>
        <translation>Byte-Order-Mark für Excel</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Register öffnen</translation>
    </message>
    <message>
        <source>Registers (*.mrv);;All files (*)</source>
        <translation>Register (*.mrv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Which records do you want to export?</source>
        <translation>Welche Einträge möchten Sie exportieren?</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Formeln für Tabellenkalkulationen schützen</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export as GEDCOM</source>
        <translation>Als GEDCOM exportieren</translation>
    </message>
    <message>
        <source>GEDCOM files (*.ged);;All files (*)</source>
        <translation>GEDCOM-Dateien (*.ged);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Which records do you want to preview?</source>
        <translation>Welche Einträge möchten Sie in der Vorschau sehen?</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>Find Results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>No record matches.</source>
        <translation>Kein Eintrag passt.</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Person suchen</translation>
    </message>
    <message>
        <source>any record</source>
        <translation>jeder Eintrag</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>starred</source>
        <translation>mit Stern</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>not mine</source>
        <translation>nicht meiner</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>genau</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>klingt wie</translation>
    </message>
    <message>
        <source>sounds like (Daitch-Mokotoff)</source>
        <translation>klingt wie (Daitch-Mokotoff)</translation>
    </message>
    <message>
        <source>pattern with * and ?</source>
        <translation>Muster mit * und ?</translation>
    </message>
    <message>
        <source>How to match the surname</source>
        <translation>Wie der Nachname verglichen wird</translation>
    </message>
    <message>
        <source>How the surname is matched: &quot;sounds like&quot; compares Soundex codes, &quot;Daitch-Mokotoff&quot; also hears German and Slavic spellings alike; in a pattern * stands for any letters, ? for one</source>
        <translation>Wie der Nachname verglichen wird: „klingt wie“ vergleicht Soundex-Codes, „Daitch-Mokotoff“ hört auch deutsche und slawische Schreibweisen als gleich; in einem Muster steht * für beliebig viele Buchstaben, ? für einen</translation>
    </message>
    <message>
        <source>Include abbreviations and nicknames</source>
        <translation>Abkürzungen und Rufnamen einschließen</translation>
    </message>
    <message>
        <source>Part of the father&apos;s or the mother&apos;s name</source>
        <translation>Teil des Namens von Vater oder Mutter</translation>
    </message>
    <message>
        <source>Text to find in any one field of the record</source>
        <translation>Text, der in irgendeinem Feld des Eintrags zu finden ist</translation>
    </message>
    <message>
        <source>Only the records with research marks (Edit &gt; Marks...)</source>
        <translation>Nur die Einträge mit Forschungsmarkierungen (Bearbeiten &gt; Markierungen...)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>S&amp;uchen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Surname:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>&amp;Given names:</source>
        <translation>&amp;Vornamen:</translation>
    </message>
    <message>
        <source>&amp;to year:</source>
        <translation>&amp;bis Jahr:</translation>
    </message>
    <message>
        <source>Died fro&amp;m year:</source>
        <translation>Gestorben ab &amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Place of death:</source>
        <translation>Sterbe&amp;ort:</translation>
    </message>
    <message>
        <source>Place of &amp;interment:</source>
        <translation>Bee&amp;rdigungsort:</translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation>&amp;Elternteil:</translation>
    </message>
    <message>
        <source>&amp;Cause of death:</source>
        <translation>&amp;Todesursache:</translation>
    </message>
    <message>
        <source>Any&amp;where:</source>
        <translation>Übera&amp;ll:</translation>
    </message>
    <message>
        <source>Mar&amp;ks:</source>
        <translation>&amp;Markierungen:</translation>
    </message>
    <message>
        <source>Matching records</source>
        <translation>Passende Einträge</translation>
    </message>
    <message>
        <source>&amp;Copy Citations</source>
        <translation>&amp;Quellenangaben kopieren</translation>
    </message>
    <message>
        <source>Add to p&amp;rint list</source>
        <translation>Zur Druckliste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Adds the selected records to the print list</source>
        <translation>Fügt die ausgewählten Einträge der Druckliste hinzu</translation>
    </message>
    <message>
        <source>Add all matc&amp;hes to print list</source>
        <translation>&amp;Alle Treffer zur Druckliste hinzufügen</translation>
    </message>
    <message>
        <source>Adds every record of the list to the print list, in the list&apos;s order</source>
        <translation>Fügt alle Einträge der Liste der Druckliste hinzu, in der Reihenfolge der Liste</translation>
    </message>
    <message>
        <source>&quot;William&quot; also finds &quot;Wm.&quot;, &quot;Will&quot; and &quot;Bill&quot;, in the given names and in the parent</source>
        <translation>„William“ findet auch „Wm.“, „Will“ und „Bill“, in den Vornamen und beim Elternteil</translation>
    </message>
    <message>
        <source>A year, or one with unknown last digits: 18?? is 1800 to 1899</source>
        <translation>Ein Jahr, auch mit unbekannten letzten Ziffern: 18?? ist 1800 bis 1899</translation>
    </message>
    <message>
        <source>Whole years at death, 0 to 150; a stillbirth is 0</source>
        <translation>Volle Jahre beim Tod, 0 bis 150; eine Totgeburt hat 0</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>bi&amp;s:</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Geschle&amp;cht:</translation>
    </message>
    <message>
        <source>Age at &amp;death:</source>
        <translation>Alter beim To&amp;d:</translation>
    </message>
    <message>
        <source>The surname, matched as the box beside it says; letter case and accents do not count</source>
        <translation>Der Nachname, verglichen wie die Liste daneben sagt; Groß- und Kleinschreibung und Akzente zählen nicht</translation>
    </message>
    <message>
        <source>A given name as it begins: &quot;Mar&quot; finds Mary and Margaret</source>
        <translation>Ein Vorname nach seinem Anfang: „Mar“ findet Mary und Margaret</translation>
    </message>
    <message>
        <source>The first year of death to find, such as 1895</source>
        <translation>Das erste gesuchte Sterbejahr, etwa 1895</translation>
    </message>
    <message>
        <source>The last year of death to find, that year included</source>
        <translation>Das letzte gesuchte Sterbejahr, dieses eingeschlossen</translation>
    </message>
    <message>
        <source>Part of the place of death</source>
        <translation>Teil des Sterbeorts</translation>
    </message>
    <message>
        <source>Part of the place of interment, such as a cemetery&apos;s name</source>
        <translation>Teil des Beerdigungsorts, etwa der Name eines Friedhofs</translation>
    </message>
    <message>
        <source>Part of the cause of death, as the register writes it</source>
        <translation>Teil der Todesursache, wie das Register sie schreibt</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Manual - Tolvane County Death Records</source>
        <translation>Handbuch - Sterberegister des Tolvane County</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts - Tolvane County Death Records</source>
        <translation>Tastenkürzel - Sterberegister des Tolvane County</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Ten records back</source>
        <translation>Zehn Einträge zurück</translation>
    </message>
    <message>
        <source>Ten records forward</source>
        <translation>Zehn Einträge vor</translation>
    </message>
    <message>
        <source>Enter in a box of a tab</source>
        <translation>Eingabetaste in einem Feld eines Reiters</translation>
    </message>
    <message>
        <source>Presses the tab&apos;s button (Go, Find, Find next)</source>
        <translation>Drückt die Schaltfläche des Reiters (Los, Suchen, Weitersuchen)</translation>
    </message>
    <message>
        <source>Alt+letter</source>
        <translation>Alt+Buchstabe</translation>
    </message>
    <message>
        <source>Opens the menu or presses the button whose letter is underlined</source>
        <translation>Öffnet das Menü oder drückt die Schaltfläche, deren Buchstabe unterstrichen ist</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Transcriptions (*.csv *.tsv *.txt *.ods *.xlsx *.xls);;All files (*)</source>
        <translation>Transkriptionen (*.csv *.tsv *.txt *.ods *.xlsx *.xls);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Transcription</source>
        <translation>Transkription importieren</translation>
    </message>
    <message>
        <source>it is a spreadsheet, and LibreOffice is not installed to read it. Please save the sheet as CSV (Text CSV) and import that.</source>
        <translation>es ist eine Tabelle, und LibreOffice ist nicht installiert, um sie zu lesen. Bitte speichern Sie die Tabelle als CSV (Text CSV) und importieren Sie diese Datei.</translation>
    </message>
    <message>
        <source>it is larger than 2 GiB.</source>
        <translation>sie ist größer als 2 GiB.</translation>
    </message>
    <message>
        <source>LibreOffice could not save it as CSV. %1</source>
        <translation>LibreOffice konnte sie nicht als CSV speichern. %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Registers (*.mrv);;All files (*)</source>
        <translation>Register (*.mrv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>keep in notes</source>
        <translation>in die Bemerkungen</translation>
    </message>
    <message>
        <source>leave out</source>
        <translation>weglassen</translation>
    </message>
    <message>
        <source>Import Transcription</source>
        <translation>Transkription importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Every row also gets: %1</source>
        <translation>Jede Zeile erhält außerdem: %1</translation>
    </message>
    <message>
        <source>%1: %2, read as %3</source>
        <translation>%1: %2, gelesen als %3</translation>
    </message>
    <message>
        <source>No problems: every row reads as it should.</source>
        <translation>Keine Probleme: Jede Zeile liest sich, wie sie soll.</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>The profile %1 cannot be used:
%2</source>
        <translation>Das Profil %1 kann nicht verwendet werden:
%2</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>First row names the columns</source>
        <translation>Die erste Zeile nennt die Spalten</translation>
    </message>
    <message>
        <source>Day before month (D/M/Y)</source>
        <translation>Tag vor Monat (T/M/J)</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>The file&apos;s rows, and what each column goes to</source>
        <translation>Die Zeilen der Datei, und wohin jede Spalte geht</translation>
    </message>
    <message>
        <source>The rows as the register will hold them</source>
        <translation>Die Zeilen, wie das Register sie halten wird</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Load Profile...</source>
        <translation>Profil laden...</translation>
    </message>
    <message>
        <source>Save Profile...</source>
        <translation>Profil speichern...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Line %1 is not FIELD = SOURCE: &quot;%2&quot;</source>
        <translation>Zeile %1 ist nicht FELD = QUELLE: „%2“</translation>
    </message>
    <message>
        <source>Line %1: unknown field &quot;%2&quot;</source>
        <translation>Zeile %1: unbekanntes Feld „%2“</translation>
    </message>
    <message>
        <source>Line %1: the field %2 is given twice</source>
        <translation>Zeile %1: das Feld %2 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>Line %1: cannot read the source &quot;%2&quot;</source>
        <translation>Zeile %1: die Quelle „%2“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is no value for %3</source>
        <translation>Zeile %1: „%2“ ist kein Wert für %3</translation>
    </message>
    <message>
        <source>Line %1: no column is headed &quot;%2&quot;</source>
        <translation>Zeile %1: keine Spalte ist „%2“ überschrieben</translation>
    </message>
    <message>
        <source>Profiles (*.profile *.txt);;All files (*)</source>
        <translation>Profile (*.profile *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>1 problem (the register is written all the same):</source>
        <translation>1 Problem (das Register wird trotzdem geschrieben):</translation>
    </message>
    <message>
        <source>%1 problems (the register is written all the same):</source>
        <translation>%1 Probleme (das Register wird trotzdem geschrieben):</translation>
    </message>
</context>
<context>
    <name>ImportField</name>
    <message>
        <source>book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>given</source>
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Hautfarbe</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>married</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>birthplace</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>occupation</source>
        <translation>Beruf</translation>
    </message>
    <message>
        <source>death-month</source>
        <translation>Sterbemonat</translation>
    </message>
    <message>
        <source>death-day</source>
        <translation>Sterbetag</translation>
    </message>
    <message>
        <source>death-year</source>
        <translation>Sterbejahr</translation>
    </message>
    <message>
        <source>death-place</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>cause</source>
        <translation>Todesursache</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Krankheitsdauer</translation>
    </message>
    <message>
        <source>interment-place</source>
        <translation>Beerdigungsort</translation>
    </message>
    <message>
        <source>interment-date</source>
        <translation>Beerdigungsdatum</translation>
    </message>
    <message>
        <source>record-date</source>
        <translation>Eintragungsdatum</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>name</source>
        <translation>voller Name</translation>
    </message>
    <message>
        <source>death-date</source>
        <translation>Sterbedatum</translation>
    </message>
    <message>
        <source>parents</source>
        <translation>Eltern</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>weglassen</translation>
    </message>
</context>
<context>
    <name>ImportGuard</name>
    <message>
        <source>Cannot write %1: it is the transcription being imported, which is only read. Please choose another file.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist die Transkription, die gerade importiert und nur gelesen wird. Bitte wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Row %1, %2: date not read: &quot;%3&quot;</source>
        <translation>Zeile %1, %2: Datum nicht gelesen: „%3“</translation>
    </message>
    <message>
        <source>Row %1, %2: not in Windows-1252: &quot;%3&quot;</source>
        <translation>Zeile %1, %2: nicht in Windows-1252: „%3“</translation>
    </message>
    <message>
        <source>Row %1, %2: longer than the field (cut when read)</source>
        <translation>Zeile %1, %2: länger als das Feld (beim Lesen gekürzt)</translation>
    </message>
    <message>
        <source>Row %1: a quote is not closed: the rest of the file is one value</source>
        <translation>Zeile %1: ein Anführungszeichen wird nicht geschlossen: Der Rest der Datei ist ein einziger Wert</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>&amp;System Language (%1)</source>
        <translation>&amp;Systemsprache (%1)</translation>
    </message>
    <message>
        <source>The viewer will be in %1 the next time it starts.</source>
        <translation>Das Programm erscheint beim nächsten Start auf %1.</translation>
    </message>
    <message>
        <source>The choice of language cannot be kept: the settings file %1 cannot be written.</source>
        <translation>Die Wahl der Sprache kann nicht behalten werden: Die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation>&amp;Zuletzt geöffnete Register</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export as &amp;GEDCOM...</source>
        <translation>Als &amp;GEDCOM exportieren...</translation>
    </message>
    <message>
        <source>Export with &amp;Marks as CSV...</source>
        <translation>Mit &amp;Markierungen als CSV exportieren...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Ci&amp;tation</source>
        <translation>&amp;Quellenangabe kopieren</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markieren</translation>
    </message>
    <message>
        <source>Mar&amp;ks...</source>
        <translation>M&amp;arkierungen...</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Find Person...</source>
        <translation>&amp;Person suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Related Records...</source>
        <translation>&amp;Verwandte Einträge...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Import Transcription...</source>
        <translation>Transkription &amp;importieren...</translation>
    </message>
    <message>
        <source>Publish as &amp;Web Site...</source>
        <translation>Als &amp;Website veröffentlichen...</translation>
    </message>
    <message>
        <source>Print as &amp;List...</source>
        <translation>Als &amp;Liste drucken...</translation>
    </message>
    <message>
        <source>Im&amp;port Marks...</source>
        <translation>Markierungen im&amp;portieren...</translation>
    </message>
    <message>
        <source>Export Mar&amp;ks...</source>
        <translation>Markierungen e&amp;xportieren...</translation>
    </message>
    <message>
        <source>View Print Lis&amp;t...</source>
        <translation>&amp;Druckliste anzeigen...</translation>
    </message>
    <message>
        <source>Print In&amp;dex...</source>
        <translation>I&amp;ndex drucken...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Page &amp;Image...</source>
        <translation>&amp;Seitenbild...</translation>
    </message>
    <message>
        <source>&amp;Check Against Scans...</source>
        <translation>Mit den Scans &amp;abgleichen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Tolvane County Death Records</source>
        <translation>&amp;Über Sterberegister des Tolvane County</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
</context>
<context>
    <name>MarkCommands</name>
    <message>
        <source>Marked Records</source>
        <translation>Markierte Einträge</translation>
    </message>
    <message>
        <source>Export with Marks as CSV</source>
        <translation>Mit Markierungen als CSV exportieren</translation>
    </message>
    <message>
        <source>Which records do you want to export?</source>
        <translation>Welche Einträge möchten Sie exportieren?</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Formeln für Tabellenkalkulationen schützen</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MarkFileCommands</name>
    <message>
        <source>This register has no marks to export.</source>
        <translation>Dieses Register hat keine Markierungen zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Marks</source>
        <translation>Markierungen exportieren</translation>
    </message>
    <message>
        <source>Import Marks</source>
        <translation>Markierungen importieren</translation>
    </message>
    <message>
        <source>%1 cannot be imported; nothing was imported:</source>
        <translation>%1 kann nicht importiert werden; nichts wurde importiert:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>Where a mark of the file and yours differ, which do you want to keep?</source>
        <translation>Wo eine Markierung der Datei und Ihre sich unterscheiden: Welche möchten Sie behalten?</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation>Ihre übernehmen</translation>
    </message>
    <message>
        <source>Added: %1. Updated: %2. Unchanged: %3.</source>
        <translation>Hinzugefügt: %1. Aktualisiert: %2. Unverändert: %3.</translation>
    </message>
    <message>
        <source>%1: fits no record of this register.</source>
        <translation>%1: passt zu keinem Eintrag dieses Registers.</translation>
    </message>
    <message>
        <source>Mark files (*.csv);;All files (*)</source>
        <translation>Markierungsdateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3: %4</source>
        <translation>Buch %1, Seite %2, Zeile %3: %4</translation>
    </message>
    <message>
        <source>%1: the status was &quot;%2&quot; here and &quot;%3&quot; in the file; kept theirs.</source>
        <translation>%1: Der Status war hier „%2“ und in der Datei „%3“; der der Datei wurde übernommen.</translation>
    </message>
    <message>
        <source>%1: the status was &quot;%2&quot; here and &quot;%3&quot; in the file; kept yours.</source>
        <translation>%1: Der Status war hier „%2“ und in der Datei „%3“; Ihrer wurde behalten.</translation>
    </message>
    <message>
        <source>%1: the note was &quot;%2&quot; here and &quot;%3&quot; in the file; kept theirs.</source>
        <translation>%1: Die Notiz war hier „%2“ und in der Datei „%3“; die der Datei wurde übernommen.</translation>
    </message>
    <message>
        <source>%1: the note was &quot;%2&quot; here and &quot;%3&quot; in the file; kept yours.</source>
        <translation>%1: Die Notiz war hier „%2“ und in der Datei „%3“; Ihre wurde behalten.</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Formeln für Tabellenkalkulationen schützen</translation>
    </message>
</context>
<context>
    <name>MarkStar</name>
    <message>
        <source>Marked record</source>
        <translation>Markierter Eintrag</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Mit Stern</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
</context>
<context>
    <name>MarksWindow</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>not mine</source>
        <translation>nicht meiner</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3: %4</source>
        <translation>Buch %1, Seite %2, Zeile %3: %4</translation>
    </message>
    <message>
        <source>Marks - %1</source>
        <translation>Markierungen - %1</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>&amp;Stern</translation>
    </message>
    <message>
        <source>Save &amp;Note</source>
        <translation>&amp;Notiz speichern</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Record on view:</source>
        <translation>Angezeigter Eintrag:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>moved or changed</source>
        <translation>verschoben oder geändert</translation>
    </message>
    <message>
        <source>1 marked record</source>
        <translation>1 markierter Eintrag</translation>
    </message>
    <message>
        <source>%1 marked records</source>
        <translation>%1 markierte Einträge</translation>
    </message>
    <message>
        <source>%1, %2 moved or changed</source>
        <translation>%1, %2 verschoben oder geändert</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters: the last %2 characters of what was pasted were left out.</source>
        <translation>Eine Notiz fasst höchstens %1 Zeichen: Die letzten %2 Zeichen des Eingefügten wurden weggelassen.</translation>
    </message>
    <message>
        <source>Another viewer changed the note of %1 meanwhile to:

%2

Your note:

%3

Put your note in its place?</source>
        <translation>Ein anderes Fenster dieses Programms hat die Notiz von %1 inzwischen geändert in:

%2

Ihre Notiz:

%3

Ihre Notiz an ihre Stelle setzen?</translation>
    </message>
    <message>
        <source>Keep My Note</source>
        <translation>Meine Notiz behalten</translation>
    </message>
    <message>
        <source>%1 records have this book, page, line and names; the mark is on each of them</source>
        <translation>%1 Einträge haben dieses Buch, diese Seite, Zeile und Namen; die Markierung steht bei jedem von ihnen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file is larger than any register can be (2 GiB).</source>
        <translation>Die Datei ist größer, als ein Register sein kann (2 GiB).</translation>
    </message>
    <message>
        <source>There is not enough memory to load it.</source>
        <translation>Es ist nicht genug Speicher frei, um sie zu laden.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Die Datei hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>It is neither a file nor a pipe.</source>
        <translation>Sie ist weder eine Datei noch eine Pipe.</translation>
    </message>
    <message>
        <source>Nothing came through the pipe.</source>
        <translation>Durch die Pipe kam nichts.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Date &quot;%1 %2, %3&quot; is not valid.  Please check it.</source>
        <translation>Das Datum „%1 %2, %3“ ist nicht gültig.  Bitte prüfen Sie es.</translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation>Datum nicht gefunden</translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation>Nummer außerhalb des Seitenbereichs</translation>
    </message>
    <message>
        <source>Book %1 does not contain Page %2</source>
        <translation>Buch %1 enthält keine Seite %2</translation>
    </message>
    <message>
        <source>The Print List is empty.</source>
        <translation>Die Druckliste ist leer.</translation>
    </message>
    <message>
        <source>Tolvane County Death Records - Brenholm</source>
        <translation>Sterberegister des Tolvane County - Brenholm</translation>
    </message>
    <message>
        <source>Tolvane County Death Records - Brenholm (%1 - %2)</source>
        <translation>Sterberegister des Tolvane County - Brenholm (%1 - %2)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot;  </source>
        <translation>Springt zum ersten Namen mit dem Anfangsbuchstaben „%1“  </translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation>Kein Name beginnt mit dem Buchstaben „%1“  </translation>
    </message>
    <message>
        <source>Whole Register</source>
        <translation>Ganzes Register</translation>
    </message>
    <message>
        <source>Record on View</source>
        <translation>Angezeigter Eintrag</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Druckliste</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it is the register %2, which is never overwritten. Please choose another file.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist das Register %2, das nie überschrieben wird. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Give at least one criterion to search for.</source>
        <translation>Geben Sie mindestens ein Suchkriterium an.</translation>
    </message>
    <message>
        <source>A surname to sound like needs at least one letter from a to z.</source>
        <translation>Ein Nachname für „klingt wie“ braucht mindestens einen Buchstaben von a bis z.</translation>
    </message>
    <message>
        <source>The to year is before the from year.</source>
        <translation>Das Bis-Jahr liegt vor dem Von-Jahr.</translation>
    </message>
    <message>
        <source>The from year must be a whole number from 1 to 9999.</source>
        <translation>Das Von-Jahr muss eine ganze Zahl von 1 bis 9999 sein.</translation>
    </message>
    <message>
        <source>The to year must be a whole number from 1 to 9999.</source>
        <translation>Das Bis-Jahr muss eine ganze Zahl von 1 bis 9999 sein.</translation>
    </message>
    <message>
        <source>The surname is empty.</source>
        <translation>Der Nachname ist leer.</translation>
    </message>
    <message>
        <source>The given names are empty or only blanks.</source>
        <translation>Die Vornamen sind leer oder nur Leerzeichen.</translation>
    </message>
    <message>
        <source>The parent&apos;s name is empty.</source>
        <translation>Der Name des Elternteils ist leer.</translation>
    </message>
    <message>
        <source>The place of death is empty.</source>
        <translation>Der Sterbeort ist leer.</translation>
    </message>
    <message>
        <source>The place of interment is empty.</source>
        <translation>Der Beerdigungsort ist leer.</translation>
    </message>
    <message>
        <source>The cause of death is empty.</source>
        <translation>Die Todesursache ist leer.</translation>
    </message>
    <message>
        <source>The text to find anywhere is empty.</source>
        <translation>Der überall zu suchende Text ist leer.</translation>
    </message>
    <message>
        <source>There is not enough memory to search.</source>
        <translation>Es ist nicht genug Speicher frei, um zu suchen.</translation>
    </message>
    <message>
        <source>There is not enough memory to list the matches.</source>
        <translation>Es ist nicht genug Speicher frei, um die Treffer aufzulisten.</translation>
    </message>
    <message>
        <source>There is not enough memory to find the next match.</source>
        <translation>Es ist nicht genug Speicher frei, um den nächsten Treffer zu finden.</translation>
    </message>
    <message>
        <source>There is not enough memory to find the previous match.</source>
        <translation>Es ist nicht genug Speicher frei, um den vorigen Treffer zu finden.</translation>
    </message>
    <message>
        <source>There is not enough memory to export the records.</source>
        <translation>Es ist nicht genug Speicher frei, um die Einträge zu exportieren.</translation>
    </message>
    <message>
        <source>There is not enough memory to find the related records.</source>
        <translation>Es ist nicht genug Speicher frei, um die verwandten Einträge zu finden.</translation>
    </message>
    <message>
        <source>Tolvane County Death Records</source>
        <translation>Sterberegister des Tolvane County</translation>
    </message>
    <message>
        <source>Cannot write %1: it is the marks database %2, which is never overwritten. Please choose another file.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist die Markierungsdatenbank %2, die nie überschrieben wird. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a file of the marks database %2, which is never overwritten. Please choose another file.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist eine Datei der Markierungsdatenbank %2, die nie überschrieben wird. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>The surname pattern has no letter, digit, * or ?.</source>
        <translation>Das Nachnamensmuster hat keinen Buchstaben, keine Ziffer, kein * und kein ?.</translation>
    </message>
    <message>
        <source>The surname has no letter or digit.</source>
        <translation>Der Nachname hat keinen Buchstaben und keine Ziffer.</translation>
    </message>
    <message>
        <source>The to age is below the from age.</source>
        <translation>Das Bis-Alter liegt unter dem Von-Alter.</translation>
    </message>
    <message>
        <source>The from age must be a whole number from 0 to %1.</source>
        <translation>Das Von-Alter muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>The to age must be a whole number from 0 to %1.</source>
        <translation>Das Bis-Alter muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH must be a whole number of seconds</source>
        <translation>SOURCE_DATE_EPOCH muss eine ganze Zahl von Sekunden sein</translation>
    </message>
    <message>
        <source>There is not enough memory to import the transcription.</source>
        <translation>Es ist nicht genug Speicher frei, um die Transkription zu importieren.</translation>
    </message>
    <message>
        <source>There is not enough memory to publish the records.</source>
        <translation>Es ist nicht genug Speicher frei, um die Einträge zu veröffentlichen.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the index.</source>
        <translation>Es ist nicht genug Speicher frei, um den Index zu drucken.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the list.</source>
        <translation>Es ist nicht genug Speicher frei, um die Liste zu drucken.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Statistics window.</source>
        <translation>Es ist nicht genug Speicher frei, um das Statistikfenster zu öffnen.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the chart.</source>
        <translation>Es ist nicht genug Speicher frei, um das Diagramm zu speichern.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the chart.</source>
        <translation>Es ist nicht genug Speicher frei, um das Diagramm zu kopieren.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the chart.</source>
        <translation>Es ist nicht genug Speicher frei, um das Diagramm zu drucken.</translation>
    </message>
    <message>
        <source>There is not enough memory to export the table.</source>
        <translation>Es ist nicht genug Speicher frei, um die Tabelle zu exportieren.</translation>
    </message>
    <message>
        <source>There is not enough memory to list the records.</source>
        <translation>Es ist nicht genug Speicher frei, um die Einträge aufzulisten.</translation>
    </message>
    <message>
        <source>There is not enough memory to count these records.</source>
        <translation>Es ist nicht genug Speicher frei, um diese Einträge zu zählen.</translation>
    </message>
    <message>
        <source>This will print %1 pages.</source>
        <translation>Dies druckt %1 Seiten.</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The preview holds %1 pages.</source>
        <translation>Die Vorschau umfasst %1 Seiten.</translation>
    </message>
    <message>
        <source>Do you want to open it?</source>
        <translation>Möchten Sie sie öffnen?</translation>
    </message>
    <message>
        <source>HOME is not set to an absolute path, and the system names no home folder for this user</source>
        <translation>HOME nennt keinen absoluten Pfad, und das System nennt keinen persönlichen Ordner für diesen Benutzer</translation>
    </message>
    <message>
        <source>neither %1 nor HOME is set to an absolute path, and the system names no home folder for this user</source>
        <translation>weder %1 noch HOME nennt einen absoluten Pfad, und das System nennt keinen persönlichen Ordner für diesen Benutzer</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the file is empty; a mark file starts with its column titles</source>
        <translation>die Datei ist leer; eine Markierungsdatei beginnt mit ihren Spaltentiteln</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>Zeile %1: ein Feld in Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>line %1: there is no column &quot;%2&quot;</source>
        <translation>Zeile %1: es gibt keine Spalte „%2“</translation>
    </message>
    <message>
        <source>line %1: the star &quot;%2&quot; is not yes or no</source>
        <translation>Zeile %1: der Stern „%2“ ist weder yes noch no</translation>
    </message>
    <message>
        <source>line %1: the status &quot;%2&quot; is not to do, confirmed or not mine</source>
        <translation>Zeile %1: der Status „%2“ ist weder to do noch confirmed noch not mine</translation>
    </message>
    <message>
        <source>line %1: the note is longer than %2 characters</source>
        <translation>Zeile %1: die Notiz ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>line %1: the same record as line %2</source>
        <translation>Zeile %1: derselbe Eintrag wie Zeile %2</translation>
    </message>
    <message>
        <source>The marks database %1 is read-only. Marks are shown but cannot be changed.</source>
        <translation>Die Markierungsdatenbank %1 ist schreibgeschützt. Die Markierungen werden gezeigt, können aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be opened (%2). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht geöffnet werden (%2). Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 is not a marks database. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>%1 ist keine Markierungsdatenbank. Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 is the register %2, which is never written. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 ist das Register %2, das nie geschrieben wird. Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be used: %2 beside it is the register %3, which is never written. Marks are not shown and cannot be saved; the files are left as they are.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht verwendet werden: %2 daneben ist das Register %3, das nie geschrieben wird. Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Dateien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The marks database %1 is not a file. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 ist keine Datei. Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be used: %2 beside it is no file SQLite made for it. Marks are not shown and cannot be saved; the files are left as they are.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht verwendet werden: %2 daneben ist keine Datei, die SQLite für sie angelegt hat. Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Dateien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The marks database %1 is held by another program (%2). Marks are not shown and cannot be saved; try again later.</source>
        <translation>Die Markierungsdatenbank %1 wird von einem anderen Programm gehalten (%2). Markierungen werden nicht gezeigt und können nicht gespeichert werden; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be read (%2). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht gelesen werden (%2). Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created. Marks cannot be saved.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht angelegt werden. Markierungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be written (%2). Marks are shown but cannot be changed.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht geschrieben werden (%2). Die Markierungen werden gezeigt, können aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created: its folder cannot be made. Marks cannot be saved.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht angelegt werden: Ihr Ordner kann nicht angelegt werden. Markierungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be created (%2). Marks cannot be saved.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht angelegt werden (%2). Markierungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 cannot be made ready (%2). Marks cannot be saved.</source>
        <translation>Die Markierungsdatenbank %1 kann nicht vorbereitet werden (%2). Markierungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 was written by a newer version of this program (format %2; this version knows format %3). Marks are shown but cannot be changed.</source>
        <translation>Die Markierungsdatenbank %1 wurde von einer neueren Version dieses Programms geschrieben (Format %2; diese Version kennt Format %3). Die Markierungen werden gezeigt, können aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>The marks database %1 was written by a newer version of this program (format %2) and cannot be read by this one. Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 wurde von einer neueren Version dieses Programms geschrieben (Format %2) und kann von dieser nicht gelesen werden. Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 is damaged. Marks are shown as far as they can be read but cannot be changed; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 ist beschädigt. Die Markierungen werden gezeigt, soweit sie lesbar sind, können aber nicht geändert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 is damaged (its tables cannot be read). Marks are not shown and cannot be saved; the file is left as it is.</source>
        <translation>Die Markierungsdatenbank %1 ist beschädigt (ihre Tabellen sind nicht lesbar). Markierungen werden nicht gezeigt und können nicht gespeichert werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The marks database %1 is busy: another program is writing to it. The change was not saved; try again.</source>
        <translation>Die Markierungsdatenbank %1 ist belegt: Ein anderes Programm schreibt gerade hinein. Die Änderung wurde nicht gespeichert; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The marks database %1 is read-only. The change was not saved.</source>
        <translation>Die Markierungsdatenbank %1 ist schreibgeschützt. Die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The change could not be saved in the marks database %1 (%2).</source>
        <translation>Die Änderung konnte nicht in der Markierungsdatenbank %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>The marks cannot be read from %1 (%2).</source>
        <translation>Die Markierungen können nicht aus %1 gelesen werden (%2).</translation>
    </message>
    <message>
        <source>No folder for the marks database can be found: none is named. Marks are not shown and cannot be saved.</source>
        <translation>Es findet sich kein Ordner für die Markierungsdatenbank: Keiner ist genannt. Markierungen werden nicht gezeigt und können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No folder for the marks database can be found: %1. Marks are not shown and cannot be saved.</source>
        <translation>Es findet sich kein Ordner für die Markierungsdatenbank: %1. Markierungen werden nicht gezeigt und können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The note is longer than %1 characters; it was not saved.</source>
        <translation>Die Notiz ist länger als %1 Zeichen; sie wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>There is no record %1 in this register.</source>
        <translation>Es gibt keinen Eintrag %1 in diesem Register.</translation>
    </message>
    <message>
        <source>Marks are kept only for a register in a regular file.</source>
        <translation>Markierungen werden nur für ein Register in einer gewöhnlichen Datei geführt.</translation>
    </message>
    <message>
        <source>No register is on view.</source>
        <translation>Es ist kein Register geöffnet.</translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>Die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters; the file is not read further</source>
        <translation>Zeile %1 ist länger als %2 Zeichen; die Datei wird nicht weiter gelesen</translation>
    </message>
    <message>
        <source>line %1: the %2 is longer than %3 characters</source>
        <translation>Zeile %1: das Feld %2 ist länger als %3 Zeichen</translation>
    </message>
    <message>
        <source>and %1 more lines that cannot be read</source>
        <translation>und %1 weitere Zeilen, die nicht lesbar sind</translation>
    </message>
</context>
<context>
    <name>PageImageWindow</name>
    <message>
        <source>Page Image - Tolvane County Death Records</source>
        <translation>Seitenbild - Sterberegister des Tolvane County</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Verkleinern (Strg+-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Vergrößern (Strg++)</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>&amp;Breite einpassen</translation>
    </message>
    <message>
        <source>As wide as the window (W)</source>
        <translation>So breit wie das Fenster (W)</translation>
    </message>
    <message>
        <source>Fit &amp;Page</source>
        <translation>&amp;Seite einpassen</translation>
    </message>
    <message>
        <source>The whole page (P)</source>
        <translation>Die ganze Seite (P)</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>A quarter turn clockwise (R)</source>
        <translation>Eine Vierteldrehung im Uhrzeigersinn (R)</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <source>Brightness of the display</source>
        <translation>Helligkeit der Anzeige</translation>
    </message>
    <message>
        <source>Contrast of the display</source>
        <translation>Kontrast der Anzeige</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Brightness and contrast as scanned</source>
        <translation>Helligkeit und Kontrast wie gescannt</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>Choose the folder of this register&apos;s scans</source>
        <translation>Den Ordner der Scans dieses Registers wählen</translation>
    </message>
    <message>
        <source>How the scans are named, such as book{book}_page{page:3}.jpg ({page:3}: page 12 as 012); empty: guessed from the folder&apos;s files</source>
        <translation>Wie die Scans heißen, etwa book{book}_page{page:3}.jpg ({page:3}: Seite 12 als 012); leer: aus den Dateien des Ordners erraten</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Namen:</translation>
    </message>
    <message>
        <source>How many pages of the book&apos;s file come before the book&apos;s page 1</source>
        <translation>Wie viele Seiten der Datei des Buchs vor Seite 1 des Buchs stehen</translation>
    </message>
    <message>
        <source>Page &amp;offset:</source>
        <translation>Seiten&amp;versatz:</translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation>&amp;Hilfslinien</translation>
    </message>
    <message>
        <source>The top and foot of the book&apos;s ruled lines: drag them once on any page of the book</source>
        <translation>Oberer und unterer Rand der linierten Zeilen des Buchs: einmal auf einer beliebigen Seite des Buchs ziehen</translation>
    </message>
    <message>
        <source>Light:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Seite einpassen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>No image of Book %1, Page %2 in %3</source>
        <translation>Kein Bild von Buch %1, Seite %2 in %3</translation>
    </message>
    <message>
        <source>There is no such folder: choose the folder of the scans with Folder...</source>
        <translation>Diesen Ordner gibt es nicht: Wählen Sie den Ordner der Scans mit Ordner...</translation>
    </message>
    <message>
        <source>The names of its files hold no book and page numbers that could be told apart: type how they are named under Names, such as book{book}_page{page:3}.jpg.</source>
        <translation>Die Namen seiner Dateien enthalten keine unterscheidbaren Buch- und Seitennummern: Geben Sie unter Namen an, wie sie heißen, etwa book{book}_page{page:3}.jpg.</translation>
    </message>
    <message>
        <source>The book, page or line is no number.</source>
        <translation>Buch, Seite oder Zeile ist keine Zahl.</translation>
    </message>
    <message>
        <source>No record on view</source>
        <translation>Kein Eintrag angezeigt</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>%1 has 1 page; this page would be its page %2.</source>
        <translation>%1 hat 1 Seite; diese Seite wäre ihre Seite %2.</translation>
    </message>
    <message>
        <source>%1 has %2 pages; this page would be its page %3.</source>
        <translation>%1 hat %2 Seiten; diese Seite wäre ihre Seite %3.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>it is no PNG, JPEG, TIFF or PDF file</source>
        <translation>es ist keine PNG-, JPEG-, TIFF- oder PDF-Datei</translation>
    </message>
    <message>
        <source>the system does not let it be read</source>
        <translation>das System lässt sie nicht lesen</translation>
    </message>
    <message>
        <source>the PDF file asks for a password</source>
        <translation>die PDF-Datei verlangt ein Passwort</translation>
    </message>
    <message>
        <source>The image of Book %1, Page %2 cannot be read: %3 (%4).</source>
        <translation>Das Bild von Buch %1, Seite %2 kann nicht gelesen werden: %3 (%4).</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3 of %4</source>
        <translation>Buch %1, Seite %2, Zeile %3 von %4</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3</source>
        <translation>Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, Seite %2</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Seite einpassen</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Folder of the Scans</source>
        <translation>Ordner der Scans</translation>
    </message>
    <message>
        <source>{book} and {page} may each stand once.</source>
        <translation>{book} und {page} dürfen je einmal vorkommen.</translation>
    </message>
    <message>
        <source>A width, as in {page:3}, is 1 to 9.</source>
        <translation>Eine Breite, wie in {page:3}, ist 1 bis 9.</translation>
    </message>
    <message>
        <source>The names are within the folder of the scans.</source>
        <translation>Die Namen liegen innerhalb des Ordners der Scans.</translation>
    </message>
    <message>
        <source>It needs {page} (a file a page) or {book} (a file a book), or both.</source>
        <translation>Es braucht {page} (eine Datei je Seite) oder {book} (eine Datei je Buch) oder beides.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no naming pattern: %2</source>
        <translation>„%1“ ist kein Namensmuster: %2</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Printing failed: no temporary file for the pages (%1) on the printer &quot;%2&quot;.</source>
        <translation>Drucken fehlgeschlagen: keine temporäre Datei für die Seiten (%1) auf dem Drucker „%2“.</translation>
    </message>
    <message>
        <source>Printing failed: no temporary file for the pages (%1) on the file &quot;%2&quot;.</source>
        <translation>Drucken fehlgeschlagen: keine temporäre Datei für die Seiten (%1) in der Datei „%2“.</translation>
    </message>
    <message>
        <source>Printing failed: the pages could not be written to a temporary file on the printer &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Die Seiten konnten nicht in eine temporäre Datei geschrieben werden, auf dem Drucker „%1“.</translation>
    </message>
    <message>
        <source>Printing failed: the pages could not be written to a temporary file on the file &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Die Seiten konnten nicht in eine temporäre Datei geschrieben werden, in der Datei „%1“.</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be started on the printer &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Das Dokument konnte auf dem Drucker „%1“ nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be started on the file &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Das Dokument konnte in der Datei „%1“ nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Printing failed: a new page could not be started on the printer &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Auf dem Drucker „%1“ konnte keine neue Seite begonnen werden.</translation>
    </message>
    <message>
        <source>Printing failed: a new page could not be started on the file &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: In der Datei „%1“ konnte keine neue Seite begonnen werden.</translation>
    </message>
    <message>
        <source>Printing failed: a page could not be drawn on the printer &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Eine Seite konnte auf dem Drucker „%1“ nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Printing failed: a page could not be drawn on the file &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Eine Seite konnte in der Datei „%1“ nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be finished on the printer &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Das Dokument konnte auf dem Drucker „%1“ nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Printing failed: the document could not be finished on the file &quot;%1&quot;.</source>
        <translation>Drucken fehlgeschlagen: Das Dokument konnte in der Datei „%1“ nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>PrintListWindow</name>
    <message>
        <source>Print List</source>
        <translation>Druckliste</translation>
    </message>
    <message>
        <source>Records on the print list</source>
        <translation>Einträge der Druckliste</translation>
    </message>
    <message>
        <source>Click a record, or press Enter on it, to show it in the main window</source>
        <translation>Klicken Sie auf einen Eintrag oder drücken Sie darauf die Eingabetaste, um ihn im Hauptfenster zu zeigen</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Takes the selected records off the print list (key = DELETE)</source>
        <translation>Nimmt die ausgewählten Einträge von der Druckliste (Taste = ENTF)</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>Empties the print list, as Clear List does</source>
        <translation>Leert die Druckliste, wie Liste leeren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>The print list is empty.</source>
        <translation>Die Druckliste ist leer.</translation>
    </message>
    <message>
        <source>%1 on the print list</source>
        <translation>%1 auf der Druckliste</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Seite einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> von %1 </translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>This page could not be drawn.</source>
        <translation>Diese Seite konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>PrintSurface</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Seite %1 von %2 wird gedruckt…</translation>
    </message>
</context>
<context>
    <name>PrintedIndex</name>
    <message>
        <source>Index of names</source>
        <translation>Namensindex</translation>
    </message>
    <message>
        <source>Index by place of death</source>
        <translation>Index nach Sterbeort</translation>
    </message>
    <message>
        <source>Index by place of interment</source>
        <translation>Index nach Beerdigungsort</translation>
    </message>
    <message>
        <source>Index by year of death</source>
        <translation>Index nach Sterbejahr</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1, deaths of %2</source>
        <translation>%1, Sterbefälle von %2</translation>
    </message>
    <message>
        <source>%1, deaths of %2 to %3</source>
        <translation>%1, Sterbefälle von %2 bis %3</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>How to read an entry: the name as surname, given names; the year of death (- when the register gives none); and where the record stands in the register, as book/page/line: &quot;2/027/16&quot; is book 2, page 027, line 16.</source>
        <translation>So liest sich ein Eintrag: der Name als Nachname, Vornamen; das Sterbejahr (- wenn das Register keines angibt); und wo der Eintrag im Register steht, als Buch/Seite/Zeile: „2/027/16“ ist Buch 2, Seite 027, Zeile 16.</translation>
    </message>
    <message>
        <source>Names are in alphabetical order; the bookmarks lead to each initial.</source>
        <translation>Die Namen stehen in alphabetischer Reihenfolge; die Lesezeichen führen zu jedem Anfangsbuchstaben.</translation>
    </message>
    <message>
        <source>The names stand under each year, the years in order, those without one last under &quot;not given&quot;; the bookmarks lead to each of them.</source>
        <translation>Die Namen stehen unter jedem Jahr, die Jahre der Reihe nach, die ohne Jahr zuletzt unter „nicht angegeben“; die Lesezeichen führen zu jedem davon.</translation>
    </message>
    <message>
        <source>The names stand under each place, the places in alphabetical order, those without one last under &quot;not given&quot;; the bookmarks lead to each of them.</source>
        <translation>Die Namen stehen unter jedem Ort, die Orte in alphabetischer Reihenfolge, die ohne Ort zuletzt unter „nicht angegeben“; die Lesezeichen führen zu jedem davon.</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish as Web Site</source>
        <translation>Als Website veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>The site works opened from this folder, from a USB stick or from any web host; it needs no program on the server. The folder must be new, empty, or hold a site published before, which is then replaced.</source>
        <translation>Die Website funktioniert aus diesem Ordner geöffnet, von einem USB-Stick oder bei jedem Webhoster; sie braucht kein Programm auf dem Server. Der Ordner muss neu oder leer sein oder eine früher veröffentlichte Website enthalten, die dann ersetzt wird.</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>Folder of the Web Site</source>
        <translation>Ordner der Website</translation>
    </message>
    <message>
        <source>&amp;Language of the pages:</source>
        <translation>&amp;Sprache der Seiten:</translation>
    </message>
</context>
<context>
    <name>PublishingCommands</name>
    <message>
        <source>Publish as Web Site</source>
        <translation>Als Website veröffentlichen</translation>
    </message>
    <message>
        <source>Which records do you want to publish?</source>
        <translation>Welche Einträge möchten Sie veröffentlichen?</translation>
    </message>
    <message>
        <source>-site</source>
        <translation>-website</translation>
    </message>
    <message>
        <source>Publishing %1 records...</source>
        <translation>%1 Einträge werden veröffentlicht...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The site was not published: %1.</source>
        <translation>Die Website wurde nicht veröffentlicht: %1.</translation>
    </message>
    <message>
        <source>%1 records are published in %2. Open index.html there in a web browser, or copy the folder to a USB stick or a web host.</source>
        <translation>%1 Einträge sind in %2 veröffentlicht. Öffnen Sie dort index.html in einem Webbrowser oder kopieren Sie den Ordner auf einen USB-Stick oder zu einem Webhoster.</translation>
    </message>
    <message>
        <source>Print Index</source>
        <translation>Index drucken</translation>
    </message>
    <message>
        <source>Which records do you want in the index?</source>
        <translation>Welche Einträge möchten Sie im Index?</translation>
    </message>
    <message>
        <source>How do you want the index arranged?</source>
        <translation>Wie soll der Index geordnet sein?</translation>
    </message>
    <message>
        <source>By surname</source>
        <translation>Nach Nachname</translation>
    </message>
    <message>
        <source>By place of interment</source>
        <translation>Nach Beerdigungsort</translation>
    </message>
    <message>
        <source>By place of death</source>
        <translation>Nach Sterbeort</translation>
    </message>
    <message>
        <source>By year of death</source>
        <translation>Nach Sterbejahr</translation>
    </message>
    <message>
        <source>%1: %2 records</source>
        <translation>%1: %2 Einträge</translation>
    </message>
    <message>
        <source>Print as List</source>
        <translation>Als Liste drucken</translation>
    </message>
    <message>
        <source>Which records do you want to print as a list?</source>
        <translation>Welche Einträge möchten Sie als Liste drucken?</translation>
    </message>
</context>
<context>
    <name>RecordFields</name>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Given Names</source>
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Hautfarbe</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Married/Single</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation>Beruf</translation>
    </message>
    <message>
        <source>Death Key</source>
        <translation>Sterbeschlüssel</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Sterbedatum</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>Cause of Death</source>
        <translation>Todesursache</translation>
    </message>
    <message>
        <source>Duration of Illness</source>
        <translation>Krankheitsdauer</translation>
    </message>
    <message>
        <source>Place of Interment</source>
        <translation>Beerdigungsort</translation>
    </message>
    <message>
        <source>Date of Interment</source>
        <translation>Beerdigungsdatum</translation>
    </message>
    <message>
        <source>Date of Record</source>
        <translation>Eintragungsdatum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Bemerkungen</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Sterbedatum</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Buch/Seite/Zeile</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>RecordRows</name>
    <message>
        <source>Book:</source>
        <translation>Buch:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Hautfarbe:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation variants="yes">
            <lengthvariant>Geschlecht:</lengthvariant>
            <lengthvariant>Geschl.:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Father:</source>
        <translation>Vater:</translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation>Mutter:</translation>
    </message>
    <message>
        <source>Married/Single:</source>
        <translation>Familienstand:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Geburtsort:</translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>Beruf:</translation>
    </message>
    <message>
        <source>Date of Death:</source>
        <translation>Sterbedatum:</translation>
    </message>
    <message>
        <source>Place of Death:</source>
        <translation>Sterbeort:</translation>
    </message>
    <message>
        <source>Cause of Death:</source>
        <translation>Todesursache:</translation>
    </message>
    <message>
        <source>Duration of Illness:</source>
        <translation>Krankheitsdauer:</translation>
    </message>
    <message>
        <source>Place of Interment:</source>
        <translation>Beerdigungsort:</translation>
    </message>
    <message>
        <source>Date of Interment:</source>
        <translation>Beerdigungsdatum:</translation>
    </message>
    <message>
        <source>Date of Record:</source>
        <translation>Eintragungsdatum:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Bemerkungen:</translation>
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
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>Eintrag Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Sterbedatum</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Buch/Seite/Zeile</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>Female</source>
        <translation>weibl.</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männl.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>%1, Book %2, Page %3, Line %4: %5</source>
        <translation>%1, Buch %2, Seite %3, Zeile %4: %5</translation>
    </message>
    <message>
        <source>%1, died %2</source>
        <extracomment>A citation (%1), then the record&apos;s date of death as the register writes it.</extracomment>
        <translation>%1, gestorben %2</translation>
    </message>
</context>
<context>
    <name>RegisterDoubt</name>
    <message>
        <source>%1 of the %2 lines looked at has fewer than 24 columns</source>
        <translation>%1 der %2 betrachteten Zeilen hat weniger als 24 Spalten</translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at have fewer than 24 columns</source>
        <translation>%1 der %2 betrachteten Zeilen haben weniger als 24 Spalten</translation>
    </message>
    <message>
        <source>%1 of %2 line has fewer than 24 columns</source>
        <translation>%1 von %2 Zeile hat weniger als 24 Spalten</translation>
    </message>
    <message>
        <source>%1 of %2 lines has fewer than 24 columns</source>
        <translation>%1 von %2 Zeilen hat weniger als 24 Spalten</translation>
    </message>
    <message>
        <source>%1 of %2 lines have fewer than 24 columns</source>
        <translation>%1 von %2 Zeilen haben weniger als 24 Spalten</translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at holds a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 der %2 betrachteten Zeilen enthält ein Steuerbyte, das keine Transkription hat (das erste ist Byte %3)</translation>
    </message>
    <message>
        <source>%1 of the %2 lines looked at hold a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 der %2 betrachteten Zeilen enthalten ein Steuerbyte, das keine Transkription hat (das erste ist Byte %3)</translation>
    </message>
    <message>
        <source>%1 of %2 line holds a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 von %2 Zeile enthält ein Steuerbyte, das keine Transkription hat (das erste ist Byte %3)</translation>
    </message>
    <message>
        <source>%1 of %2 lines holds a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 von %2 Zeilen enthält ein Steuerbyte, das keine Transkription hat (das erste ist Byte %3)</translation>
    </message>
    <message>
        <source>%1 of %2 lines hold a control byte no transcription has (the first is byte %3)</source>
        <translation>%1 von %2 Zeilen enthalten ein Steuerbyte, das keine Transkription hat (das erste ist Byte %3)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>%1 does not look like a register: %2.</source>
        <translation>%1 sieht nicht wie ein Register aus: %2.</translation>
    </message>
    <message>
        <source>Open it anyway?</source>
        <translation>Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>it holds no text (it is empty, or begins with a NUL byte)</source>
        <translation>sie enthält keinen Text (sie ist leer oder beginnt mit einem NUL-Byte)</translation>
    </message>
</context>
<context>
    <name>RelatedWindow</name>
    <message>
        <source>Related Records</source>
        <translation>Verwandte Einträge</translation>
    </message>
    <message>
        <source>No related records</source>
        <translation>Keine verwandten Einträge</translation>
    </message>
    <message>
        <source>No record on view</source>
        <translation>Kein Eintrag angezeigt</translation>
    </message>
    <message>
        <source>Same father and mother</source>
        <translation>Gleicher Vater und gleiche Mutter</translation>
    </message>
    <message>
        <source>Same father</source>
        <translation>Gleicher Vater</translation>
    </message>
    <message>
        <source>Same mother</source>
        <translation>Gleiche Mutter</translation>
    </message>
    <message>
        <source>Same surname and place, within 60 days</source>
        <translation>Gleicher Nachname und Ort, innerhalb von 60 Tagen</translation>
    </message>
    <message>
        <source>Possibly the same person</source>
        <translation>Möglicherweise dieselbe Person</translation>
    </message>
    <message>
        <source>stillborn</source>
        <translation>totgeboren</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>age about %1 at death</source>
        <translation>Sterbealter etwa %1</translation>
    </message>
    <message>
        <source>age %1 at death</source>
        <translation>Sterbealter %1</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <comment>a span of years</comment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>born about %1</source>
        <translation>geboren um %1</translation>
    </message>
    <message>
        <source>born about %1 (%2)</source>
        <translation>geboren um %1 (%2)</translation>
    </message>
    <message>
        <source>Related records</source>
        <translation>Verwandte Einträge</translation>
    </message>
    <message>
        <source>Click a record, or press Enter on it, to show it in the main window</source>
        <translation>Klicken Sie auf einen Eintrag oder drücken Sie darauf die Eingabetaste, um ihn im Hauptfenster zu zeigen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>ScanCheckBar</name>
    <message>
        <source>Confirm (Enter)</source>
        <translation>Bestätigen (Eingabe)</translation>
    </message>
    <message>
        <source>The record reads as the scan: mark it confirmed and go on</source>
        <translation>Der Eintrag liest sich wie der Scan: als bestätigt markieren und weiter</translation>
    </message>
    <message>
        <source>To Do... (F)</source>
        <translation>Offen... (F)</translation>
    </message>
    <message>
        <source>The record needs another look: mark it to do, with a note, and go on</source>
        <translation>Der Eintrag braucht einen zweiten Blick: als offen markieren, mit Notiz, und weiter</translation>
    </message>
    <message>
        <source>Back (Backspace)</source>
        <translation>Zurück (Rücktaste)</translation>
    </message>
    <message>
        <source>The record before</source>
        <translation>Der Eintrag davor</translation>
    </message>
    <message>
        <source>Stop Checking</source>
        <translation>Abgleich beenden</translation>
    </message>
    <message>
        <source>Close the check; the marks stay</source>
        <translation>Den Abgleich schließen; die Markierungen bleiben</translation>
    </message>
    <message>
        <source>The records cannot be checked against the scans while the research marks cannot be changed.</source>
        <translation>Die Einträge können nicht mit den Scans abgeglichen werden, solange die Forschungsmarkierungen nicht geändert werden können.</translation>
    </message>
    <message>
        <source>Another viewer changed the note of this record meanwhile, so yours was not kept. The note now reads:

%1</source>
        <translation>Ein anderes Fenster dieses Programms hat die Notiz dieses Eintrags inzwischen geändert, daher wurde Ihre nicht behalten. Die Notiz lautet jetzt:

%1</translation>
    </message>
    <message>
        <source>Confirmed; that was the last record.</source>
        <translation>Bestätigt; das war der letzte Eintrag.</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>What needs another look in %1 (Book %2, Page %3, Line %4)?</source>
        <translation>Was braucht einen zweiten Blick bei %1 (Buch %2, Seite %3, Zeile %4)?</translation>
    </message>
    <message>
        <source>To do; that was the last record.</source>
        <translation>Offen; das war der letzte Eintrag.</translation>
    </message>
    <message>
        <source>%1 - Book %2, Page %3, Line %4</source>
        <translation>%1 - Buch %2, Seite %3, Zeile %4</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 von %2 abgeglichen</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht abgeglichen</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation>Nachnamen</translation>
    </message>
    <message>
        <source>Published %1. Every entry as transcribed; cite the register&apos;s book, page and line.</source>
        <translation>Veröffentlicht am %1. Jeder Eintrag wie transkribiert; zitieren Sie Buch, Seite und Zeile des Registers.</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>(no surname)</source>
        <translation>(ohne Nachnamen)</translation>
    </message>
    <message>
        <source>Search the register</source>
        <translation>Das Register durchsuchen</translation>
    </message>
    <message>
        <source>%1. Letter case and accents do not count: &quot;pena&quot; finds &quot;Peña&quot;. Every field is optional; a record must match all that are filled in.</source>
        <translation>%1. Groß- und Kleinschreibung und Akzente zählen nicht: „pena“ findet „Peña“. Jedes Feld ist freiwillig; ein Eintrag muss zu allen ausgefüllten passen.</translation>
    </message>
    <message>
        <source>Searching needs JavaScript. Without it, the %1 leads to every record.</source>
        <translation>Die Suche braucht JavaScript; ohne JavaScript führt der %1 zu jedem Eintrag.</translation>
    </message>
    <message>
        <source>surname index</source>
        <translation>Nachnamensindex</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>How to match the surname</source>
        <translation>Wie der Nachname verglichen wird</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>genau</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>klingt wie</translation>
    </message>
    <message>
        <source>sounds like (Daitch-Mokotoff)</source>
        <translation>klingt wie (Daitch-Mokotoff)</translation>
    </message>
    <message>
        <source>pattern with * and ?</source>
        <translation>Muster mit * und ?</translation>
    </message>
    <message>
        <source>Given names</source>
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>Include abbreviations and nicknames</source>
        <translation>Abkürzungen und Rufnamen einschließen</translation>
    </message>
    <message>
        <source>Died from year</source>
        <translation>Gestorben ab Jahr</translation>
    </message>
    <message>
        <source>to year</source>
        <translation>bis Jahr</translation>
    </message>
    <message>
        <source>Age at death from</source>
        <translation>Alter beim Tod von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Place of death</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>Place of interment</source>
        <translation>Beerdigungsort</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Elternteil</translation>
    </message>
    <message>
        <source>Cause of death</source>
        <translation>Todesursache</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>Result pages</source>
        <translation>Ergebnisseiten</translation>
    </message>
    <message>
        <source>Records %1 to %2</source>
        <translation>Einträge %1 bis %2</translation>
    </message>
    <message>
        <source>%1 to %2 (of %3, in name order).</source>
        <translation>%1 bis %2 (von %3, nach Namen geordnet).</translation>
    </message>
    <message>
        <source>Every record of this page</source>
        <translation>Alle Einträge dieser Seite</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Select the citation and copy it</source>
        <translation>Markieren Sie die Quellenangabe und kopieren Sie sie</translation>
    </message>
    <message>
        <source>Copy citation</source>
        <translation>Quellenangabe kopieren</translation>
    </message>
    <message>
        <source>Record pages</source>
        <translation>Eintragsseiten</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Every surname of the register with its number of records, grouped by the first letter. Surnames written alike but for letter case, accents or blanks count as one, under the form written most often.</source>
        <translation>Jeder Nachname des Registers mit der Zahl seiner Einträge, nach dem ersten Buchstaben gruppiert. Nachnamen, die bis auf Groß- und Kleinschreibung, Akzente oder Leerzeichen gleich geschrieben sind, zählen als einer, unter der am häufigsten geschriebenen Form.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 surnames</source>
        <translation>%1 Nachnamen</translation>
    </message>
    <message>
        <source>Surnames: %1</source>
        <translation>Nachnamen: %1</translation>
    </message>
    <message>
        <source>Every initial</source>
        <translation>Alle Anfangsbuchstaben</translation>
    </message>
    <message>
        <source>How to match the surname must be begins, exact, sounds, dm or pattern.</source>
        <translation>Wie der Nachname verglichen wird, muss begins, exact, sounds, dm oder pattern sein.</translation>
    </message>
    <message>
        <source>The sex must be f or m.</source>
        <translation>Das Geschlecht muss f oder m sein.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Searching: %1% of the register read.</source>
        <translation>Suche: %1 % des Registers gelesen.</translation>
    </message>
    <message>
        <source>The site&apos;s data could not be read: %1.</source>
        <translation>Die Daten der Website konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>%1, %2 to %3 shown</source>
        <translation>%1, %2 bis %3 angezeigt</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>Alter %1</translation>
    </message>
    <message>
        <source>died %1</source>
        <translation>gestorben %1</translation>
    </message>
    <message>
        <source>Book %1, Page %2, Line %3</source>
        <translation>Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <source>Previous 1000</source>
        <translation>Vorige 1000</translation>
    </message>
    <message>
        <source>Next 1000</source>
        <translation>Nächste 1000</translation>
    </message>
    <message>
        <source>Citation</source>
        <translation>Quellenangabe</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>%1 surname</source>
        <translation>%1 Nachname</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist schon vorhanden.
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation>Sterbefälle</translation>
    </message>
    <message>
        <source>Unusual</source>
        <translation>Auffällig</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year and month</source>
        <translation>Jahr und Monat</translation>
    </message>
    <message>
        <source>year and month</source>
        <translation>Jahr und Monat</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Ursache</translation>
    </message>
    <message>
        <source>cause</source>
        <translation>Ursache</translation>
    </message>
    <message>
        <source>Cause group</source>
        <translation>Ursachengruppe</translation>
    </message>
    <message>
        <source>cause group</source>
        <translation>Ursachengruppe</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>place of death</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>Statistics Selection</source>
        <translation>Statistikauswahl</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistik - %1</translation>
    </message>
    <message>
        <source>All causes</source>
        <translation>Alle Ursachen</translation>
    </message>
    <message>
        <source>Count &amp;by:</source>
        <translation>Zählen &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Records:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <source>Cause &amp;group:</source>
        <translation>Ursachen&amp;gruppe:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Choose a bar or a row to list its records.</source>
        <translation>Wählen Sie einen Balken oder eine Zeile, um ihre Einträge aufzulisten.</translation>
    </message>
    <message>
        <source>Records of the chosen figure</source>
        <translation>Einträge der gewählten Zahl</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Diagramm &amp;speichern...</translation>
    </message>
    <message>
        <source>C&amp;opy Chart</source>
        <translation>Diagramm k&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>Diagramm &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>Tabelle e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 records counted</source>
        <translation>%1 Einträge gezählt</translation>
    </message>
    <message>
        <source>%1 of %2 records counted (the others give no month and year)</source>
        <translation>%1 von %2 Einträgen gezählt (die übrigen nennen keinen Monat und kein Jahr)</translation>
    </message>
    <message>
        <source>Records of &quot;%1&quot;: %2</source>
        <translation>Einträge von „%1“: %2</translation>
    </message>
    <message>
        <source>Deaths by %1 - %2, %3</source>
        <translation>Sterbefälle nach %1 - %2, %3</translation>
    </message>
    <message>
        <source>Deaths by %1 - %2</source>
        <translation>Sterbefälle nach %1 - %2</translation>
    </message>
    <message>
        <source>The chart cannot be saved: it has %1. Export Table writes every figure.</source>
        <translation>Das Diagramm kann nicht gespeichert werden: Es hat %1. Tabelle exportieren schreibt jede Zahl.</translation>
    </message>
    <message>
        <source>The chart cannot be saved: %1.</source>
        <translation>Das Diagramm kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The chart cannot be copied: it has %1. Export Table writes every figure.</source>
        <translation>Das Diagramm kann nicht kopiert werden: Es hat %1. Tabelle exportieren schreibt jede Zahl.</translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation>Das Diagramm kann nicht kopiert werden: %1.</translation>
    </message>
    <message>
        <source>The chart cannot be printed: it has %1. Export Table writes every figure.</source>
        <translation>Das Diagramm kann nicht gedruckt werden: Es hat %1. Tabelle exportieren schreibt jede Zahl.</translation>
    </message>
    <message>
        <source>Protect formulas for spreadsheets</source>
        <translation>Formeln für Tabellenkalkulationen schützen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the records counted, their cause group</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 records counted - %4</source>
        <translation>%1 - %2 - %3 Einträge gezählt - %4</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the day under a chart</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>PRINT LIST</source>
        <translation>DRUCKLISTE</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation>Leert die Druckliste</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Liste drucken</translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation>Druckt die Einträge der Liste, 2 je Seite</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation>Fügt den aktuellen Eintrag der Druckliste hinzu</translation>
    </message>
    <message>
        <source>Go to first death record (Key = HOME)</source>
        <translation>Zum ersten Sterbeeintrag (Taste = POS1)</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Jump back 10 death records (key = CTRL + LEFT ARROW)</source>
        <translation>10 Sterbeeinträge zurück (Taste = STRG + PFEIL LINKS)</translation>
    </message>
    <message>
        <source>Ten records back</source>
        <translation>Zehn Einträge zurück</translation>
    </message>
    <message>
        <source>Previous death record (key = LEFT ARROW)</source>
        <translation>Vorheriger Sterbeeintrag (Taste = PFEIL LINKS)</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Next death record (key = RIGHT ARROW)</source>
        <translation>Nächster Sterbeeintrag (Taste = PFEIL RECHTS)</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Jump forward 10 death records (key = CTRL + RIGHT ARROW)</source>
        <translation>10 Sterbeeinträge vor (Taste = STRG + PFEIL RECHTS)</translation>
    </message>
    <message>
        <source>Ten records forward</source>
        <translation>Zehn Einträge vor</translation>
    </message>
    <message>
        <source>Go to last death record (key = END)</source>
        <translation>Zum letzten Sterbeeintrag (Taste = ENDE)</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation>Sortiert die Einträge nach dem Feld des Reiters und erlaubt die Suche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of Death</source>
        <translation>Sterbedatum</translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation>Buch/Seite</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Place of Death</source>
        <translation>Sterbeort</translation>
    </message>
    <message>
        <source>Interment</source>
        <translation>Beerdigung</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation>Jahr wählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find the death date</source>
        <translation>Das Sterbedatum suchen</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation>Die Suche zurücksetzen und neu beginnen</translation>
    </message>
    <message>
        <source>Book Number</source>
        <translation>Buchnummer</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Seitennummer:</translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation>Seitennummer wählen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation>Zur Seite gehen</translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation>Namen des Vaters wählen</translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation>Den Vater suchen</translation>
    </message>
    <message>
        <source>Select the mother&apos;s name</source>
        <translation>Namen der Mutter wählen</translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation>Die Mutter suchen</translation>
    </message>
    <message>
        <source>Select the place of death</source>
        <translation>Sterbeort wählen</translation>
    </message>
    <message>
        <source>Find the place of death</source>
        <translation>Den Sterbeort suchen</translation>
    </message>
    <message>
        <source>Select the place of interment</source>
        <translation>Beerdigungsort wählen</translation>
    </message>
    <message>
        <source>Find the place of interment</source>
        <translation>Den Beerdigungsort suchen</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>Eintrag Nr.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation>Druckt den angezeigten Eintrag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>%1 wird geladen…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>The Death Register of Tolvane County</source>
        <translation>Das Sterberegister des Tolvane County</translation>
    </message>
    <message>
        <source>This listing holds all the records found in the two death register books of</source>
        <translation>Diese Aufstellung enthält alle Einträge der beiden Sterberegisterbücher des</translation>
    </message>
    <message>
        <source>Tolvane County, which are kept at the county courthouse in Brenholm. The books</source>
        <translation>Tolvane County, die im Gerichtsgebäude des County in Brenholm aufbewahrt</translation>
    </message>
    <message>
        <source>cover the years 1892 to 1915: the county began to record deaths when a state</source>
        <translation>werden. Sie umfassen die Jahre 1892 bis 1915: Das County begann die Sterbefälle</translation>
    </message>
    <message>
        <source>law of 1891 required it, and stopped when the state took the records over.</source>
        <translation>zu beurkunden, als ein Gesetz von 1891 es verlangte, bis der Staat sie übernahm.</translation>
    </message>
    <message>
        <source>The transcription was made from digital images of the register books, then</source>
        <translation>Die Transkription wurde nach Digitalbildern der Registerbücher angefertigt,</translation>
    </message>
    <message>
        <source>compared with the books themselves and corrected. Every entry is copied</source>
        <translation>dann mit den Büchern selbst verglichen und berichtigt. Jeder Eintrag ist so</translation>
    </message>
    <message>
        <source>exactly as it stands in the books, spelling and abbreviations included.</source>
        <translation>abgeschrieben, wie er in den Büchern steht, samt Schreibweise und Abkürzungen.</translation>
    </message>
    <message>
        <source>Where the handwriting left the reading of a word or a number in doubt, the</source>
        <translation>Wo die Handschrift die Lesung eines Wortes oder einer Zahl offenließ, trägt</translation>
    </message>
    <message>
        <source>entry carries a question mark.</source>
        <translation>der Eintrag ein Fragezeichen.</translation>
    </message>
    <message>
        <source>This file and this program may be copied and passed on freely, as long as</source>
        <translation>Diese Datei und dieses Programm dürfen frei kopiert und weitergegeben werden,</translation>
    </message>
    <message>
        <source>this notice goes with them. They may not be used, in whole or in part, in</source>
        <translation>sofern dieser Hinweis sie begleitet. Sie dürfen weder ganz noch teilweise in</translation>
    </message>
    <message>
        <source>any printed or electronic publication that is sold or for which a fee is</source>
        <translation>einer gedruckten oder elektronischen Veröffentlichung verwendet werden, die</translation>
    </message>
    <message>
        <source>charged, without the permission of the editor of the transcription, who can</source>
        <translation>verkauft wird oder für die eine Gebühr verlangt wird, ohne die Erlaubnis des</translation>
    </message>
    <message>
        <source>be reached through the Tolvane County Register Project at the county</source>
        <translation>Herausgebers der Transkription, der über das Tolvane County Register Project</translation>
    </message>
    <message>
        <source>courthouse in Brenholm.</source>
        <translation>im Gerichtsgebäude des County in Brenholm zu erreichen ist.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Transcribed 2026: Tolvane Register Project, P.O. Box 212, Brenholm</source>
        <translation>Transkribiert 2026: Tolvane Register Project, P.O. Box 212, Brenholm</translation>
    </message>
    <message>
        <source>Program 2026 by the Register Viewer team, version %1</source>
        <translation>Programm 2026 vom Register-Viewer-Team, Version %1</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How a day is written out (QDate&apos;s format: MMMM the month&apos;s name, d the day, yyyy the year).</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language in that language itself (&quot;Deutsch&quot;).</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The viewer cannot start: %1.</source>
        <translation>Das Programm kann nicht starten: %1.</translation>
    </message>
</context>
</TS>
