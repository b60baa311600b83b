<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Kurvex</source>
        <translation>Kurvex</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>Developed 2024 - 2026</source>
        <translation>Entwickelt 2024 - 2026</translation>
    </message>
    <message>
        <source>The Kurvex team
Tools for reading published data</source>
        <translation>Das Kurvex-Team
Werkzeuge zum Auslesen veröffentlichter Daten</translation>
    </message>
    <message>
        <source>Programming: the Kurvex developers</source>
        <translation>Programmierung: die Kurvex-Entwickler</translation>
    </message>
    <message>
        <source>Calibration and digitizing
Pictures and files
Tables and printing</source>
        <translation>Kalibrierung und Digitalisierung
Bilder und Dateien
Tabellen und Druck</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1: %2</source>
        <comment>a failure and its reason</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AxesCalibration</name>
    <message>
        <source>Calibration Error</source>
        <translation>Kalibrierfehler</translation>
    </message>
    <message>
        <source>Pixel X</source>
        <translation>Pixel X</translation>
    </message>
    <message>
        <source>Pixel Y</source>
        <translation>Pixel Y</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>X axis, 1st</source>
        <translation>X-Achse, 1.</translation>
    </message>
    <message>
        <source>X axis, 2nd</source>
        <translation>X-Achse, 2.</translation>
    </message>
    <message>
        <source>Y axis, 1st</source>
        <translation>Y-Achse, 1.</translation>
    </message>
    <message>
        <source>Y axis, 2nd</source>
        <translation>Y-Achse, 2.</translation>
    </message>
    <message>
        <source>Pick two points on the X axis and two on the Y axis, and type the value of each.</source>
        <translation>Wählen Sie zwei Punkte auf der X-Achse und zwei auf der Y-Achse, und geben Sie für jeden seinen Wert ein.</translation>
    </message>
    <message>
        <source>The X values must be positive on a logarithmic X axis.</source>
        <translation>Auf einer logarithmischen X-Achse müssen die X-Werte positiv sein.</translation>
    </message>
    <message>
        <source>The Y values must be positive on a logarithmic Y axis.</source>
        <translation>Auf einer logarithmischen Y-Achse müssen die Y-Werte positiv sein.</translation>
    </message>
    <message>
        <source>The two points on the X axis need different X values.</source>
        <translation>Die beiden Punkte auf der X-Achse brauchen verschiedene X-Werte.</translation>
    </message>
    <message>
        <source>The two points on the Y axis need different Y values.</source>
        <translation>Die beiden Punkte auf der Y-Achse brauchen verschiedene Y-Werte.</translation>
    </message>
    <message>
        <source>The two points on the X axis are the same pixel.</source>
        <translation>Die beiden Punkte auf der X-Achse sind dasselbe Pixel.</translation>
    </message>
    <message>
        <source>The two points on the Y axis are the same pixel.</source>
        <translation>Die beiden Punkte auf der Y-Achse sind dasselbe Pixel.</translation>
    </message>
    <message>
        <source>The X axis and the Y axis are parallel on the picture. Pick points on two axes that cross.</source>
        <translation>Die X-Achse und die Y-Achse sind im Bild parallel. Wählen Sie Punkte auf zwei Achsen, die sich kreuzen.</translation>
    </message>
    <message>
        <source>These axis points give no usable calibration.</source>
        <translation>Diese Achsenpunkte ergeben keine brauchbare Kalibrierung.</translation>
    </message>
</context>
<context>
    <name>AxesFinder</name>
    <message>
        <source>There is no picture to find axes on.</source>
        <translation>Es gibt kein Bild, in dem Achsen gesucht werden könnten.</translation>
    </message>
    <message>
        <source>Find Axes found no axis lines on this picture. Pick the four axis points by hand.</source>
        <translation>„Achsen finden“ hat in diesem Bild keine Achsenlinien gefunden. Wählen Sie die vier Achsenpunkte von Hand.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Find Axes read %1 numbers beside the %2; it needs at least three to be sure. Pick the four axis points by hand.</source>
        <translation>„Achsen finden“ hat neben der %2 %1 Zahlen gelesen; für ein sicheres Ergebnis braucht es mindestens drei. Wählen Sie die vier Achsenpunkte von Hand.</translation>
    </message>
    <message>
        <source>The numbers read beside the %1 follow no linear or logarithmic scale. Pick the four axis points by hand.</source>
        <translation>Die neben der %1 gelesenen Zahlen folgen keiner linearen oder logarithmischen Skala. Wählen Sie die vier Achsenpunkte von Hand.</translation>
    </message>
    <message>
        <source>Found %1 of %2 X labels on a %3 scale (residual %4 px) and %5 of %6 Y labels on a %7 scale (residual %8 px). Check the four points and their values, then press Calibrate.</source>
        <translation>%1 von %2 X-Beschriftungen auf einer %3 Skala gefunden (Restfehler %4 px) und %5 von %6 Y-Beschriftungen auf einer %7 Skala (Restfehler %8 px). Prüfen Sie die vier Punkte und ihre Werte, und klicken Sie dann auf „Kalibrieren“.</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmischen</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linearen</translation>
    </message>
    <message>
        <source>Warning: some labels do not fit; the proposal may be wrong.</source>
        <translation>Warnung: Einige Beschriftungen passen nicht; der Vorschlag kann falsch sein.</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Data must be positive for a semi-log plot!</source>
        <translation>Für ein halblogarithmisches Diagramm müssen die Daten positiv sein!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Data must be positive for a log-log plot!</source>
        <translation>Für ein doppelt logarithmisches Diagramm müssen die Daten positiv sein!</translation>
    </message>
    <message>
        <source>Calibration grid is incomplete</source>
        <translation>Die Kalibriertabelle ist unvollständig</translation>
    </message>
    <message>
        <source>Oops !</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>You cannot calibrate with all 3 points along the same line.</source>
        <translation>Sie können nicht kalibrieren, wenn alle 3 Punkte auf einer Linie liegen.</translation>
    </message>
    <message>
        <source>Calibration Error</source>
        <translation>Kalibrierfehler</translation>
    </message>
    <message>
        <source>Axis Angle = %1</source>
        <translation>Achsenwinkel = %1</translation>
    </message>
    <message>
        <source>Data X must be positive for a Log X plot!</source>
        <translation>Für ein Diagramm mit logarithmischer X-Achse müssen die X-Daten positiv sein!</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate Plot</source>
        <translation>Diagramm kalibrieren</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Three reference points</source>
        <translation>Drei Bezugspunkte</translation>
    </message>
    <message>
        <source>Two points on each axis</source>
        <translation>Zwei Punkte auf jeder Achse</translation>
    </message>
    <message>
        <source>Find &amp;Axes</source>
        <translation>&amp;Achsen finden</translation>
    </message>
    <message>
        <source>Find the axes and read their numbers from the picture</source>
        <translation>Die Achsen finden und ihre Zahlen aus dem Bild lesen</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a calibration file</source>
        <translation>Die Datei %1 ist zu groß für eine Kalibrierdatei</translation>
    </message>
    <message>
        <source>Error reading %1.%2: %3</source>
        <translation>Fehler beim Lesen von %1.%2: %3</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenstromformat</translation>
    </message>
    <message>
        <source>Invalid table size in calibration file</source>
        <translation>Ungültige Tabellengröße in der Kalibrierdatei</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Die Eigenschaft %1 existiert nicht</translation>
    </message>
    <message>
        <source>Pictures inside cells are not supported</source>
        <translation>Bilder in Zellen werden nicht unterstützt</translation>
    </message>
    <message>
        <source>Cell (%1, %2) of the calibration file lies outside the table</source>
        <translation>Die Zelle (%1, %2) der Kalibrierdatei liegt außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>Cannot write cell (%1, %2): &apos;%3&apos; is not a valid %4</source>
        <translation>Die Zelle (%1, %2) kann nicht geschrieben werden: „%3“ ist kein gültiger Wert für %4</translation>
    </message>
</context>
<context>
    <name>ClipboardText</name>
    <message>
        <source>The pasted text does not fit: field %1 of line %2 is %3 characters long, and a cell holds at most %4 characters</source>
        <translation>Der eingefügte Text passt nicht: Feld %1 der Zeile %2 ist %3 Zeichen lang, und eine Zelle fasst höchstens %4 Zeichen</translation>
    </message>
    <message>
        <source>The pasted text does not fit: it would make the table %1 rows by %2 columns, and the table holds at most %3 rows, %4 columns and %5 cells</source>
        <translation>Der eingefügte Text passt nicht: Die Tabelle hätte dann %1 Zeilen und %2 Spalten, sie fasst aber höchstens %3 Zeilen, %4 Spalten und %5 Zellen</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>Choose the colour of the curve first.</source>
        <translation>Wählen Sie zuerst die Farbe der Kurve.</translation>
    </message>
    <message>
        <source>The colour tolerance must lie between 0 and 100.</source>
        <translation>Die Farbtoleranz muss zwischen 0 und 100 liegen.</translation>
    </message>
    <message>
        <source>The search area lies outside the picture.</source>
        <translation>Der Suchbereich liegt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>There is not enough memory to show the matching pixels.</source>
        <translation>Es ist nicht genug Speicher frei, um die passenden Pixel anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>Usage: kurvex --export POINTS.csv PROJECT.kurvex</source>
        <translation>Aufruf: kurvex --export PUNKTE.csv PROJEKT.kurvex</translation>
    </message>
    <message>
        <source>The calibration of the project cannot be solved.</source>
        <translation>Die Kalibrierung des Projekts lässt sich nicht lösen.</translation>
    </message>
</context>
<context>
    <name>CurveExtraction</name>
    <message>
        <source>The X axis and the scan direction must not be parallel.</source>
        <translation>Die X-Achse und die Abtastrichtung dürfen nicht parallel sein.</translation>
    </message>
    <message>
        <source>The spacing in pixels must be at least 1.</source>
        <translation>Der Abstand in Pixeln muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>The spacing in X must be a number above 0.</source>
        <translation>Der Abstand in X muss eine Zahl größer als 0 sein.</translation>
    </message>
    <message>
        <source>The number of points must lie between 2 and %1.</source>
        <translation>Die Anzahl der Punkte muss zwischen 2 und %1 liegen.</translation>
    </message>
    <message>
        <source>This spacing in X would give more than %1 points.</source>
        <translation>Dieser Abstand in X ergäbe mehr als %1 Punkte.</translation>
    </message>
    <message>
        <source>The search area lies outside the picture.</source>
        <translation>Der Suchbereich liegt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>The starting point lies outside the search area.</source>
        <translation>Der Startpunkt liegt außerhalb des Suchbereichs.</translation>
    </message>
    <message>
        <source>The longest gap must not be negative.</source>
        <translation>Die längste Lücke darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>No pixels of the chosen colour were found near the starting point.</source>
        <translation>In der Nähe des Startpunkts wurden keine Pixel der gewählten Farbe gefunden.</translation>
    </message>
    <message>
        <source>No pixels of the chosen colour were found in the search area.</source>
        <translation>Im Suchbereich wurden keine Pixel der gewählten Farbe gefunden.</translation>
    </message>
    <message>
        <source>The chosen colour fills an area there, not a line: choose the curve&apos;s colour or a smaller tolerance.</source>
        <translation>Die gewählte Farbe füllt dort eine Fläche, keine Linie: Wählen Sie die Farbe der Kurve oder eine kleinere Toleranz.</translation>
    </message>
</context>
<context>
    <name>CurvesDock</name>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>C&amp;olour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Rename Curve</source>
        <translation>Kurve umbenennen</translation>
    </message>
    <message>
        <source>Name of the curve:</source>
        <translation>Name der Kurve:</translation>
    </message>
    <message>
        <source>Curve Colour</source>
        <translation>Farbe der Kurve</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the export would take %1 MiB, more than the %2 MiB an export may take, because every row is padded to the longest text of each column; the longest text, %3 characters, is in row %4, column %5 (counted from the top-left cell as 1, 1)</source>
        <translation>der Export würde %1 MiB belegen, mehr als die %2 MiB, die ein Export belegen darf, weil jede Zeile auf den längsten Text jeder Spalte aufgefüllt wird; der längste Text, %3 Zeichen, steht in Zeile %4, Spalte %5 (gezählt ab der Zelle oben links als 1, 1)</translation>
    </message>
    <message>
        <source>Cannot Create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the document made is damaged: %1</source>
        <translation>das erstellte Dokument ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>ExtractionDialog</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) found.</source>
        <translation>
            <numerusform>%n Punkt gefunden.</numerusform>
            <numerusform>%n Punkte gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s) in the curve bridged and filled in.</source>
        <translation>
            <numerusform>%n Lücke in der Kurve überbrückt und aufgefüllt.</numerusform>
            <numerusform>%n Lücken in der Kurve überbrückt und aufgefüllt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s) in the curve bridged and kept as gaps.</source>
        <translation>
            <numerusform>%n Lücke in der Kurve überbrückt und als Lücke belassen.</numerusform>
            <numerusform>%n Lücken in der Kurve überbrückt und als Lücken belassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) moved out of a gap to the nearest point of the curve.</source>
        <translation>
            <numerusform>%n Punkt aus einer Lücke auf den nächsten Punkt der Kurve verschoben.</numerusform>
            <numerusform>%n Punkte aus einer Lücke auf den nächsten Punkt der Kurve verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 points fell in gaps too long to move them and are left out.</source>
        <translation>%1 der %2 Punkte fielen in zu lange Lücken, um sie zu verschieben, und wurden weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n stretch(es) of the colour left out as not the curve&apos;s.</source>
        <translation>
            <numerusform>%n Abschnitt der Farbe als nicht zur Kurve gehörig weggelassen.</numerusform>
            <numerusform>%n Abschnitte der Farbe als nicht zur Kurve gehörig weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The curve ends where a crossing curve of its colour runs too much alike to tell them apart: accept, then extract again from a click beyond the crossing to take the rest.</source>
        <translation>Die Kurve endet dort, wo eine kreuzende Kurve gleicher Farbe ihr zu ähnlich verläuft, um sie zu unterscheiden: Übernehmen Sie und extrahieren Sie dann erneut mit einem Klick hinter der Kreuzung, um den Rest zu erfassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n marker(s) found.</source>
        <translation>
            <numerusform>%n Marker gefunden.</numerusform>
            <numerusform>%n Marker gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s) of touching markers split.</source>
        <translation>
            <numerusform>%n Gruppe sich berührender Marker getrennt.</numerusform>
            <numerusform>%n Gruppen sich berührender Marker getrennt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blob(s) of the colour of another size or shape left out.</source>
        <translation>
            <numerusform>%n Fleck der Farbe mit anderer Größe oder Form weggelassen.</numerusform>
            <numerusform>%n Flecken der Farbe mit anderer Größe oder Form weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Extract Curve</source>
        <translation>Kurve extrahieren</translation>
    </message>
    <message>
        <source>Click the curve, or one marker of a scatter plot, on the picture to take its colour. Drag a box on the picture to limit the search.</source>
        <translation>Klicken Sie im Bild auf die Kurve oder auf einen Marker eines Streudiagramms, um seine Farbe zu übernehmen. Ziehen Sie im Bild einen Rahmen auf, um die Suche einzugrenzen.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Every N pixels along X</source>
        <translation>Alle N Pixel entlang X</translation>
    </message>
    <message>
        <source>Every step in data X</source>
        <translation>Jeder Schritt in den X-Daten</translation>
    </message>
    <message>
        <source>N points evenly spread</source>
        <translation>N gleichmäßig verteilte Punkte</translation>
    </message>
    <message>
        <source>&amp;Interpolate across gaps</source>
        <translation>Lücken &amp;interpolieren</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Colour &amp;tolerance:</source>
        <translation>Farb&amp;toleranz:</translation>
    </message>
    <message>
        <source>&amp;Spacing:</source>
        <translation>&amp;Abstand:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>Extracting the curve...</source>
        <translation>Die Kurve wird extrahiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click a marker.</source>
        <translation>Klicken Sie auf einen Marker.</translation>
    </message>
    <message>
        <source>Click the curve.</source>
        <translation>Klicken Sie auf die Kurve.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Extraktion läuft...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kurvex Help</source>
        <translation>Kurvex-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 was not found. Reinstall Kurvex to get its manual back</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden. Installieren Sie Kurvex neu, um das Handbuch wiederherzustellen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kurvex</source>
        <translation>Kurvex</translation>
    </message>
    <message>
        <source>X Pixel: </source>
        <translation>X-Pixel: </translation>
    </message>
    <message>
        <source>Y Pixel: </source>
        <translation>Y-Pixel: </translation>
    </message>
    <message>
        <source>X Data:</source>
        <translation>X-Daten:</translation>
    </message>
    <message>
        <source>Y Data :</source>
        <translation>Y-Daten:</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>X Data: </source>
        <translation>X-Daten: </translation>
    </message>
    <message>
        <source>Y Data: </source>
        <translation>Y-Daten: </translation>
    </message>
    <message>
        <source>Calibration File (*.cal)|*.cal|All Files (*.*)|*.*</source>
        <translation>Kalibrierdatei (*.cal)|*.cal|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>ASCII Files|*.txt|All Files|*.*</source>
        <translation>ASCII-Dateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Excel Files|*.xlsx|All Files|*.*</source>
        <translation>Excel-Dateien|*.xlsx|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>CSV Files|*.csv|All Files|*.*</source>
        <translation>CSV-Dateien|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Kurvex Projects|*.kurvex|All Files|*.*</source>
        <translation>Kurvex-Projekte|*.kurvex|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>MS Word Files|*.docx|All Files|*.*</source>
        <translation>MS-Word-Dateien|*.docx|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Bitmap File|*.bmp|Jpeg File|*.jpg;*.jpeg|PNG File|*.png</source>
        <translation>Bitmap-Datei|*.bmp|JPEG-Datei|*.jpg;*.jpeg|PNG-Datei|*.png</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open|Opens an existing file</source>
        <translation>Öffnen|Öffnet eine vorhandene Datei</translation>
    </message>
    <message>
        <source>Save Calibration &amp;As...</source>
        <translation>Kalibrierung speichern &amp;als...</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Kalibrierung speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export Data  To ASCII File</source>
        <translation>Daten in eine ASCII-Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Export Data To Excel File</source>
        <translation>Daten in eine Excel-Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Word</translation>
    </message>
    <message>
        <source>Export Data To Word File</source>
        <translation>Daten in eine Word-Datei exportieren</translation>
    </message>
    <message>
        <source>Save &amp;Image As...</source>
        <translation>&amp;Bild speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Projekt speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Print Data</source>
        <translation>Daten &amp;drucken</translation>
    </message>
    <message>
        <source>Print Data</source>
        <translation>Daten drucken</translation>
    </message>
    <message>
        <source>&amp;Advanced Print Setup</source>
        <translation>&amp;Erweiterte Druckeinstellungen</translation>
    </message>
    <message>
        <source>Print Selected &amp;Rows</source>
        <translation>Ausgewählte &amp;Zeilen drucken</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Print the image.</source>
        <translation>Druckt das Bild.</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Copy Selection</source>
        <translation>Auswahl &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>&amp;Cut Selection</source>
        <translation>Auswahl &amp;ausschneiden</translation>
    </message>
    <message>
        <source>Cut Data</source>
        <translation>Daten ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste Selection</source>
        <translation>Auswahl &amp;einfügen</translation>
    </message>
    <message>
        <source>Paste Data</source>
        <translation>Daten einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Selected Data</source>
        <translation>Ausgewählte Daten löschen</translation>
    </message>
    <message>
        <source>&amp;Clear Data Table</source>
        <translation>Daten&amp;tabelle leeren</translation>
    </message>
    <message>
        <source>Remove all data points currently in the data table.</source>
        <translation>Entfernt alle Datenpunkte, die sich in der Datentabelle befinden.</translation>
    </message>
    <message>
        <source>Paste P&amp;icture</source>
        <translation>&amp;Bild einfügen</translation>
    </message>
    <message>
        <source>Paste Picture|The clipboard&apos;s picture becomes the picture</source>
        <translation>Bild einfügen|Das Bild aus der Zwischenablage wird zum Bild</translation>
    </message>
    <message>
        <source>&amp;Calibrate Plot</source>
        <translation>Diagramm &amp;kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate Plot</source>
        <translation>Diagramm kalibrieren</translation>
    </message>
    <message>
        <source>&amp;View Zoom Window</source>
        <translation>&amp;Lupenfenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linear</translation>
    </message>
    <message>
        <source>&amp;Semi-Log</source>
        <translation>&amp;Halblogarithmisch</translation>
    </message>
    <message>
        <source>&amp;Log-Log</source>
        <translation>&amp;Doppelt logarithmisch</translation>
    </message>
    <message>
        <source>%1X</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Calibration &amp;Grid</source>
        <translation>Kalibrier&amp;raster</translation>
    </message>
    <message>
        <source>Grid C&amp;olor...</source>
        <translation>Farbe des Ra&amp;sters...</translation>
    </message>
    <message>
        <source>Cross &amp;Hair Color</source>
        <translation>Fadenkreuz&amp;farbe</translation>
    </message>
    <message>
        <source>Point &amp;Marker Color</source>
        <translation>Farbe der Punkt&amp;marker</translation>
    </message>
    <message>
        <source>&amp;Use Point Markers</source>
        <translation>Punktmarker ver&amp;wenden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Extract Curve...</source>
        <translation>Kurve &amp;extrahieren...</translation>
    </message>
    <message>
        <source>Extract Curve|Finds a curve of one colour and adds its points to the table.</source>
        <translation>Kurve extrahieren|Findet eine Kurve einer Farbe und fügt ihre Punkte der Tabelle hinzu.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export Data</source>
        <translation>Daten &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>&amp;Grid Print Setup</source>
        <translation>&amp;Tabellendruck einrichten</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Zu&amp;letzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Plot &amp;Type</source>
        <translation>&amp;Diagrammtyp</translation>
    </message>
    <message>
        <source>&amp;Magnification</source>
        <translation>&amp;Vergrößerung</translation>
    </message>
    <message>
        <source>Cross Hair &amp;Width</source>
        <translation>Fadenkreuz&amp;breite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Cross Hair Width</source>
        <translation>Fadenkreuzbreite</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>θ = </source>
        <translation>θ = </translation>
    </message>
    <message>
        <source>Axis Angle = </source>
        <translation>Achsenwinkel = </translation>
    </message>
    <message>
        <source>This image must 1st be calibrated!</source>
        <translation>Dieses Bild muss zuerst kalibriert werden!</translation>
    </message>
    <message>
        <source>Image Not Calibrated</source>
        <translation>Bild nicht kalibriert</translation>
    </message>
    <message>
        <source>You have switched plot types. You must now recalibrate your plot.</source>
        <translation>Sie haben den Diagrammtyp gewechselt. Sie müssen das Diagramm jetzt neu kalibrieren.</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Three reference points are set: Reset or take one back with the right click</source>
        <translation>Drei Bezugspunkte sind gesetzt: Setzen Sie sie zurück oder nehmen Sie einen mit der rechten Maustaste zurück</translation>
    </message>
    <message>
        <source>Data Grid if Full!</source>
        <translation>Die Datentabelle ist voll!</translation>
    </message>
    <message>
        <source>There&apos;s No Room At The Inn.</source>
        <translation>Hier ist kein Platz mehr.</translation>
    </message>
    <message>
        <source>This point has no data value under the current calibration (its reference pixels lie on one line, or the value is out of range). Pick another point or recalibrate.</source>
        <translation>Dieser Punkt hat mit der aktuellen Kalibrierung keinen Datenwert (seine Bezugspixel liegen auf einer Linie, oder der Wert liegt außerhalb des Bereichs). Wählen Sie einen anderen Punkt oder kalibrieren Sie neu.</translation>
    </message>
    <message>
        <source>No Data Value</source>
        <translation>Kein Datenwert</translation>
    </message>
    <message>
        <source>X Pixel: %1</source>
        <translation>X-Pixel: %1</translation>
    </message>
    <message>
        <source>Y Pixel: %1</source>
        <translation>Y-Pixel: %1</translation>
    </message>
    <message>
        <source>X data: %1</source>
        <translation>X-Daten: %1</translation>
    </message>
    <message>
        <source>Y data: %1</source>
        <translation>Y-Daten: %1</translation>
    </message>
    <message>
        <source>X data: no value</source>
        <translation>X-Daten: kein Wert</translation>
    </message>
    <message>
        <source>Y data: no value</source>
        <translation>Y-Daten: kein Wert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>All Pictures|%1|Bitmap Images (*.bmp)|*.bmp|Jpeg Images (*.jpg, *.jpeg)|*.jpg;*.jpeg|Calibration Files (*.cal)|*.cal|Kurvex Projects (*.kurvex)|*.kurvex|All Files|*.*</source>
        <translation>Alle Bilder|%1|Bitmap-Bilder (*.bmp)|*.bmp|JPEG-Bilder (*.jpg, *.jpeg)|*.jpg;*.jpeg|Kalibrierdateien (*.cal)|*.cal|Kurvex-Projekte (*.kurvex)|*.kurvex|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Must open a picture file (%1) or a calibration file.</source>
        <translation>Es muss eine Bilddatei (%1) oder eine Kalibrierdatei geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid File Type</source>
        <translation>Ungültiger Dateityp</translation>
    </message>
    <message>
        <source>Do you wish to use the current calibration on the image you are about to open?</source>
        <translation>Möchten Sie die aktuelle Kalibrierung für das Bild verwenden, das Sie gerade öffnen?</translation>
    </message>
    <message>
        <source>Use Current Calibration?</source>
        <translation>Aktuelle Kalibrierung verwenden?</translation>
    </message>
    <message>
        <source>The calibration table holds reference points picked on the previous picture. Do you wish to keep them for the image you are about to open?</source>
        <translation>Die Kalibriertabelle enthält Bezugspunkte, die auf dem vorigen Bild gewählt wurden. Möchten Sie sie für das Bild behalten, das Sie gerade öffnen?</translation>
    </message>
    <message>
        <source>Keep Reference Points?</source>
        <translation>Bezugspunkte behalten?</translation>
    </message>
    <message>
        <source>Open Calibration</source>
        <translation>Kalibrierung öffnen</translation>
    </message>
    <message>
        <source>The Image File %1 is not a picture file that can be opened (%2)!</source>
        <translation>Die Bilddatei %1 ist keine Bilddatei, die geöffnet werden kann (%2)!</translation>
    </message>
    <message>
        <source>The Image File %1 does not exist!</source>
        <translation>Die Bilddatei %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Missing Image File</source>
        <translation>Bilddatei fehlt</translation>
    </message>
    <message>
        <source>File already exists. Overwrite Existing File ?</source>
        <translation>Die Datei existiert bereits. Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>No image is currently open to save.</source>
        <translation>Es ist kein Bild geöffnet, das gespeichert werden könnte.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Open PDF Page</source>
        <translation>PDF-Seite öffnen</translation>
    </message>
    <message>
        <source>Rendering page %1 of %2 at %3 dpi...</source>
        <translation>Seite %1 von %2 wird mit %3 dpi gerendert...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>The picture on the clipboard is too large to open.</source>
        <translation>Das Bild in der Zwischenablage ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste.</source>
        <translation>Die Zwischenablage enthält kein Bild zum Einfügen.</translation>
    </message>
    <message>
        <source>The pasted picture has no file, and a calibration names its picture&apos;s file. Save the picture as %1 first?</source>
        <translation>Das eingefügte Bild hat keine Datei, aber eine Kalibrierung nennt die Datei ihres Bildes. Das Bild zuerst als %1 speichern?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The work on this picture has changes that are not saved. Do you want to save them in a project first?</source>
        <translation>Die Arbeit an diesem Bild hat ungespeicherte Änderungen. Möchten Sie sie zuerst in einem Projekt speichern?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>The picture kept in the project %1 cannot be read.</source>
        <translation>Das im Projekt %1 gespeicherte Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture %1 of the project was not found; the points and the calibration are opened without it.</source>
        <translation>Das Bild %1 des Projekts wurde nicht gefunden; die Punkte und die Kalibrierung werden ohne das Bild geöffnet.</translation>
    </message>
    <message>
        <source>%1 no longer exists. It is removed from the Recent Files.</source>
        <translation>%1 existiert nicht mehr. Die Datei wird aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;%1 %2, page %3 at %4 dpi</source>
        <translation>&amp;%1 %2, Seite %3 mit %4 dpi</translation>
    </message>
    <message>
        <source>The unsaved work cannot be kept for recovery: %1</source>
        <translation>Die ungespeicherte Arbeit kann nicht für eine Wiederherstellung aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>&amp;Curves</source>
        <translation>K&amp;urven</translation>
    </message>
    <message>
        <source>Restore Unsaved Work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Find &amp;Axes</source>
        <translation>&amp;Achsen finden</translation>
    </message>
    <message>
        <source>Find Axes|Finds the axes and reads their numbers from the picture</source>
        <translation>Achsen finden|Findet die Achsen und liest ihre Zahlen aus dem Bild</translation>
    </message>
    <message>
        <source>Log &amp;X</source>
        <translation>&amp;X logarithmisch</translation>
    </message>
    <message>
        <source>Open a picture of a plot first: Find Axes reads the axes from the picture.</source>
        <translation>Öffnen Sie zuerst das Bild eines Diagramms: „Achsen finden“ liest die Achsen aus dem Bild.</translation>
    </message>
    <message>
        <source>Find Axes</source>
        <translation>Achsen finden</translation>
    </message>
    <message>
        <source>Finding the axes and reading their numbers...</source>
        <translation>Die Achsen werden gesucht und ihre Zahlen gelesen...</translation>
    </message>
    <message>
        <source>Four axis points are set: Reset or take one back with the right click</source>
        <translation>Vier Achsenpunkte sind gesetzt: Zurücksetzen oder einen mit der rechten Maustaste zurücknehmen</translation>
    </message>
    <message>
        <source>Kurvex was not closed properly. Do you want to restore the unsaved work kept at %1?</source>
        <translation>Kurvex wurde nicht ordnungsgemäß beendet. Möchten Sie die ungespeicherte Arbeit wiederherstellen, die am %1 aufbewahrt wurde?</translation>
    </message>
    <message>
        <source>Kurvex was not closed properly. Do you want to restore the unsaved changes of the project %1, kept at %2?</source>
        <translation>Kurvex wurde nicht ordnungsgemäß beendet. Möchten Sie die ungespeicherten Änderungen des Projekts %1 wiederherstellen, die am %2 aufbewahrt wurden?</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>PdfDocument</name>
    <message>
        <source>PDF document is not valid</source>
        <translation>Das PDF-Dokument ist ungültig</translation>
    </message>
    <message>
        <source>PDF document has no page %1</source>
        <translation>Das PDF-Dokument hat keine Seite %1</translation>
    </message>
    <message>
        <source>PDF page %1 is not valid</source>
        <translation>Die PDF-Seite %1 ist ungültig</translation>
    </message>
    <message>
        <source>PDF document is protected by a password</source>
        <translation>Das PDF-Dokument ist durch ein Passwort geschützt</translation>
    </message>
    <message>
        <source>PDF pages cannot be read: the PDF reader of Kurvex is not installed (%1).</source>
        <translation>PDF-Seiten können nicht gelesen werden: Der PDF-Leser von Kurvex ist nicht installiert (%1).</translation>
    </message>
    <message>
        <source>PDF page %1 is too large to render at %2 dpi (%3 x %4 pixels)</source>
        <translation>Die PDF-Seite %1 ist zu groß, um sie mit %2 dpi zu rendern (%3 x %4 Pixel)</translation>
    </message>
    <message>
        <source>Resolution must be from %1 to %2 dpi</source>
        <translation>Die Auflösung muss zwischen %1 und %2 dpi liegen</translation>
    </message>
    <message>
        <source>Rendering PDF page %1 was cancelled</source>
        <translation>Das Rendern der PDF-Seite %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>Rendering PDF page %1 took too long</source>
        <translation>Das Rendern der PDF-Seite %1 hat zu lange gedauert</translation>
    </message>
</context>
<context>
    <name>PdfPageDialog</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Open PDF Page - %1</source>
        <translation>PDF-Seite öffnen - %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Rendering preview...</source>
        <translation>Vorschau wird gerendert...</translation>
    </message>
    <message>
        <source>No preview:
%1</source>
        <translation>Keine Vorschau:
%1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Das Lesen von %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>JPEG error #%1: %2</source>
        <translation>JPEG-Fehler Nr. %1: %2</translation>
    </message>
    <message>
        <source>Not a picture file that can be opened: %1</source>
        <translation>Keine Bilddatei, die geöffnet werden kann: %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a picture</source>
        <translation>Die Datei %1 ist zu groß für ein Bild</translation>
    </message>
    <message>
        <source>Unknown picture file type</source>
        <translation>Unbekannter Bilddateityp</translation>
    </message>
    <message>
        <source>This system cannot read %1 images</source>
        <translation>Dieses System kann keine %1-Bilder lesen</translation>
    </message>
    <message>
        <source>%1 image is not valid</source>
        <translation>Das %1-Bild ist ungültig</translation>
    </message>
    <message>
        <source>%1 image is too large to open</source>
        <translation>Das %1-Bild ist zu groß zum Öffnen</translation>
    </message>
    <message>
        <source>Not enough memory to open the %1 image</source>
        <translation>Nicht genug Speicher, um das %1-Bild zu öffnen</translation>
    </message>
</context>
<context>
    <name>PixelReader</name>
    <message>
        <source>There is not enough memory to read the picture&apos;s colours.</source>
        <translation>Es ist nicht genug Speicher frei, um die Farben des Bildes zu lesen.</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDialog</name>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>INI files (*.ini)|*.ini|All files (*.*)|*.*</source>
        <translation>INI-Dateien (*.ini)|*.ini|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>All&amp;gemein</translation>
    </message>
    <message>
        <source>&amp;Margins</source>
        <translation>&amp;Ränder</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>Schri&amp;ften</translation>
    </message>
    <message>
        <source>&amp;Title and page</source>
        <translation>&amp;Titel und Seite</translation>
    </message>
    <message>
        <source>&amp;Save settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load settings</source>
        <translation>Einstellungen &amp;laden</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Borders around the cells</source>
        <translation>Rahmen um die &amp;Zellen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Dash dot dot</source>
        <translation>Strich-Punkt-Punkt</translation>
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
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Shrink to page width</source>
        <translation>Auf Seitenbreite verkleinern</translation>
    </message>
    <message>
        <source>Grow to page width</source>
        <translation>Auf Seitenbreite vergrößern</translation>
    </message>
    <message>
        <source>Always page width</source>
        <translation>Immer Seitenbreite</translation>
    </message>
    <message>
        <source>&amp;Centre on page</source>
        <translation>Auf der Seite zentr&amp;ieren</translation>
    </message>
    <message>
        <source>Repeat fixed &amp;rows on every page</source>
        <translation>Feste Zeilen auf jeder Seite &amp;wiederholen</translation>
    </message>
    <message>
        <source>Repeat fixed col&amp;umns on every page</source>
        <translation>Feste Spalten auf jeder Seite wieder&amp;holen</translation>
    </message>
    <message>
        <source>&amp;Automatic column and row sizes</source>
        <translation>Spalten- und Zeilengrößen a&amp;utomatisch</translation>
    </message>
    <message>
        <source>Print cell bac&amp;kground colours</source>
        <translation>Hintergrundfarben der Zellen &amp;drucken</translation>
    </message>
    <message>
        <source>Print ba&amp;nd colours</source>
        <translation>&amp;Bandfarben drucken</translation>
    </message>
    <message>
        <source>Border st&amp;yle:</source>
        <translation>Rahmen&amp;art:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>Seiten&amp;orientierung:</translation>
    </message>
    <message>
        <source>Fit to &amp;page:</source>
        <translation>An Seite an&amp;passen:</translation>
    </message>
    <message>
        <source>To&amp;p margin:</source>
        <translation>&amp;Oberer Rand:</translation>
    </message>
    <message>
        <source>L&amp;eft margin:</source>
        <translation>Li&amp;nker Rand:</translation>
    </message>
    <message>
        <source>&amp;Bottom margin:</source>
        <translation>&amp;Unterer Rand:</translation>
    </message>
    <message>
        <source>&amp;Right margin:</source>
        <translation>R&amp;echter Rand:</translation>
    </message>
    <message>
        <source>&amp;Column spacing:</source>
        <translation>Spalten&amp;abstand:</translation>
    </message>
    <message>
        <source>Ro&amp;w spacing:</source>
        <translation>&amp;Zeilenabstand:</translation>
    </message>
    <message>
        <source>T&amp;itle spacing:</source>
        <translation>T&amp;itelabstand:</translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Table font</source>
        <translation>Tabellenschrift</translation>
    </message>
    <message>
        <source>Header font</source>
        <translation>Kopfzeilenschrift</translation>
    </message>
    <message>
        <source>Footer font</source>
        <translation>Fußzeilenschrift</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tabelle:</translation>
    </message>
    <message>
        <source>Table font colour</source>
        <translation>Farbe der Tabellenschrift</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Kopfzeile:</translation>
    </message>
    <message>
        <source>Header font colour</source>
        <translation>Farbe der Kopfzeilenschrift</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Fußzeile:</translation>
    </message>
    <message>
        <source>Footer font colour</source>
        <translation>Farbe der Fußzeilenschrift</translation>
    </message>
    <message>
        <source>Texts at the top of the page use the header font, texts at the bottom the footer font.</source>
        <translation>Texte oben auf der Seite verwenden die Kopfzeilenschrift, Texte unten die Fußzeilenschrift.</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>Title &amp;position:</source>
        <translation>Titel&amp;position:</translation>
    </message>
    <message>
        <source>&amp;Date position:</source>
        <translation>&amp;Datumsposition:</translation>
    </message>
    <message>
        <source>Date form&amp;at:</source>
        <translation>D&amp;atumsformat:</translation>
    </message>
    <message>
        <source>Tim&amp;e position:</source>
        <translation>&amp;Uhrzeitposition:</translation>
    </message>
    <message>
        <source>Page &amp;number position:</source>
        <translation>Position der Seiten&amp;nummer:</translation>
    </message>
    <message>
        <source>Page number sepa&amp;rator:</source>
        <translation>Tr&amp;ennzeichen der Seitennummer:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The picture is empty and cannot be printed</source>
        <translation>Das Bild ist leer und kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Printing has not started</source>
        <translation>Der Druck wurde nicht begonnen</translation>
    </message>
    <message>
        <source>The printer could not start a new page</source>
        <translation>Der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the temporary file %1 cannot be written</source>
        <translation>die temporäre Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 holds no print settings</source>
        <translation>%1 enthält keine Druckeinstellungen</translation>
    </message>
    <message>
        <source>The printer %1 cannot print</source>
        <translation>Der Drucker %1 kann nicht drucken</translation>
    </message>
    <message>
        <source>Printing on %1 failed</source>
        <translation>Der Druck auf %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>PDF Files|*.pdf</source>
        <translation>PDF-Dateien|*.pdf</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project file is damaged: its member %1 cannot be read (%2).</source>
        <translation>Die Projektdatei ist beschädigt: Ihr Bestandteil %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>er ist verschlüsselt</translation>
    </message>
    <message>
        <source>The project file&apos;s member %1 holds %2 bytes, more than the %3 a project may hold.</source>
        <translation>Der Bestandteil %1 der Projektdatei enthält %2 Byte, mehr als die %3, die ein Projekt enthalten darf.</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes it claims</source>
        <translation>er enthält mehr als die %1 Byte, die er angibt</translation>
    </message>
    <message>
        <source>it holds %1 of the %2 bytes it claims</source>
        <translation>er enthält %1 der %2 Byte, die er angibt</translation>
    </message>
    <message>
        <source>The project file is damaged: it holds an unexpected member &quot;%1&quot;.</source>
        <translation>Die Projektdatei ist beschädigt: Sie enthält einen unerwarteten Bestandteil „%1“.</translation>
    </message>
    <message>
        <source>The file is not a Kurvex project: it holds no project.json.</source>
        <translation>Die Datei ist kein Kurvex-Projekt: Sie enthält keine project.json.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the project does not read back as it was</source>
        <translation>das Projekt lässt sich nicht so zurücklesen, wie es war</translation>
    </message>
    <message>
        <source>The file is not a Kurvex project: %1.</source>
        <translation>Die Datei ist kein Kurvex-Projekt: %1.</translation>
    </message>
    <message>
        <source>The project file is damaged: its picture is missing.</source>
        <translation>Die Projektdatei ist beschädigt: Ihr Bild fehlt.</translation>
    </message>
    <message>
        <source>The project file is damaged: it holds a picture it does not name.</source>
        <translation>Die Projektdatei ist beschädigt: Sie enthält ein Bild, das sie nicht nennt.</translation>
    </message>
    <message>
        <source>The project file is damaged: its picture is not a PNG file.</source>
        <translation>Die Projektdatei ist beschädigt: Ihr Bild ist keine PNG-Datei.</translation>
    </message>
    <message>
        <source>Cannot open the project %1. %2</source>
        <translation>Das Projekt %1 kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than a project file takes.</source>
        <translation>Die Datei ist größer als %1 MiB, mehr als eine Projektdatei belegt.</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 is not %2.</source>
        <translation>Die Projektdatei ist beschädigt: %1 ist nicht %2.</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 is missing.</source>
        <translation>Die Projektdatei ist beschädigt: %1 fehlt.</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 holds an unknown entry &quot;%2&quot;.</source>
        <translation>Die Projektdatei ist beschädigt: %1 enthält einen unbekannten Eintrag „%2“.</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>The project file holds %1 entries in %2, more than the %3 a project may hold.</source>
        <translation>Die Projektdatei enthält %1 Einträge in %2, mehr als die %3, die ein Projekt enthalten darf.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>The project file holds a text of %1 characters in %2, more than the %3 a project may hold.</source>
        <translation>Die Projektdatei enthält einen Text von %1 Zeichen in %2, mehr als die %3, die ein Projekt enthalten darf.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>wahr oder falsch</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a finite number</source>
        <translation>eine endliche Zahl</translation>
    </message>
    <message>
        <source>a colour written as #aarrggbb</source>
        <translation>eine als #aarrggbb geschriebene Farbe</translation>
    </message>
    <message>
        <source>The project file is damaged: the rows of %1 differ in length.</source>
        <translation>Die Projektdatei ist beschädigt: Die Zeilen von %1 sind unterschiedlich lang.</translation>
    </message>
    <message>
        <source>The project file holds more than %1 table cells, more than a project may hold.</source>
        <translation>Die Projektdatei enthält mehr als %1 Tabellenzellen, mehr als ein Projekt enthalten darf.</translation>
    </message>
    <message>
        <source>a list of 7 values</source>
        <translation>eine Liste von 7 Werten</translation>
    </message>
    <message>
        <source>The project file holds more than %1 points, more than a project may hold.</source>
        <translation>Die Projektdatei enthält mehr als %1 Punkte, mehr als ein Projekt enthalten darf.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>einer der Werte %1</translation>
    </message>
    <message>
        <source>a number of pixels from 1 on</source>
        <translation>eine Anzahl Pixel ab 1</translation>
    </message>
    <message>
        <source>a step above 0</source>
        <translation>ein Schritt größer als 0</translation>
    </message>
    <message>
        <source>The file is not a Kurvex project.</source>
        <translation>Die Datei ist kein Kurvex-Projekt.</translation>
    </message>
    <message>
        <source>a format version</source>
        <translation>eine Formatversion</translation>
    </message>
    <message>
        <source>This project was saved by a newer version of Kurvex (format %1); this version reads format %2.</source>
        <translation>Dieses Projekt wurde mit einer neueren Version von Kurvex gespeichert (Format %1); diese Version liest Format %2.</translation>
    </message>
    <message>
        <source>The project file is damaged: project.json is not valid JSON (%1 at byte %2).</source>
        <translation>Die Projektdatei ist beschädigt: project.json ist kein gültiges JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>a zoom above 0</source>
        <translation>ein Zoom größer als 0</translation>
    </message>
    <message>
        <source>a table of %1 rows of %2 texts</source>
        <translation>eine Tabelle aus %1 Zeilen zu je %2 Texten</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot create the folder %1 for the recovery of unsaved work.</source>
        <translation>Der Ordner %1 für die Wiederherstellung ungespeicherter Arbeit kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot lock the recovery file %1.</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ScatterMarkerSearch</name>
    <message>
        <source>The search area lies outside the picture.</source>
        <translation>Der Suchbereich liegt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>The starting point lies outside the search area.</source>
        <translation>Der Startpunkt liegt außerhalb des Suchbereichs.</translation>
    </message>
    <message>
        <source>No marker of the chosen colour was found at the point clicked.</source>
        <translation>Am angeklickten Punkt wurde kein Marker der gewählten Farbe gefunden.</translation>
    </message>
    <message>
        <source>The chosen colour fills an area there, not a marker: choose the marker&apos;s colour or a smaller tolerance.</source>
        <translation>Die gewählte Farbe füllt dort eine Fläche, keinen Marker: Wählen Sie die Farbe des Markers oder eine kleinere Toleranz.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The three reference points lie on one line on the picture. Pick three points that are not in a line.</source>
        <translation>Die drei Bezugspunkte liegen im Bild auf einer Linie. Wählen Sie drei Punkte, die nicht auf einer Linie liegen.</translation>
    </message>
    <message>
        <source>Calibration Error</source>
        <translation>Kalibrierfehler</translation>
    </message>
    <message>
        <source>Axis Angle = </source>
        <translation>Achsenwinkel = </translation>
    </message>
    <message>
        <source>Edit Reference Points</source>
        <translation>Bezugspunkte bearbeiten</translation>
    </message>
    <message>
        <source>Change Plot Type</source>
        <translation>Diagrammtyp ändern</translation>
    </message>
    <message>
        <source>Pick Reference Point %1</source>
        <translation>Bezugspunkt %1 setzen</translation>
    </message>
    <message>
        <source>Take Back Reference Point %1</source>
        <translation>Bezugspunkt %1 zurücknehmen</translation>
    </message>
    <message>
        <source>Type Reference Value</source>
        <translation>Bezugswert eingeben</translation>
    </message>
    <message>
        <source>Cancel Reference Edits</source>
        <translation>Änderungen an den Bezugspunkten verwerfen</translation>
    </message>
    <message>
        <source>Reset Reference Points</source>
        <translation>Bezugspunkte zurücksetzen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Add Point %1</source>
        <translation>Punkt %1 hinzufügen</translation>
    </message>
    <message>
        <source>Take Back Extraction</source>
        <translation>Extraktion zurücknehmen</translation>
    </message>
    <message>
        <source>Take Back Point %1</source>
        <translation>Punkt %1 zurücknehmen</translation>
    </message>
    <message>
        <source>Clear Data Table</source>
        <translation>Datentabelle leeren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>This image must 1st be calibrated!</source>
        <translation>Dieses Bild muss zuerst kalibriert werden!</translation>
    </message>
    <message>
        <source>The extracted points do not fit: the table holds at most %1 rows</source>
        <translation>Die extrahierten Punkte passen nicht: Die Tabelle fasst höchstens %1 Zeilen</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Point(s)</source>
        <translation>
            <numerusform>%n Punkt extrahieren</numerusform>
            <numerusform>%n Punkte extrahieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>%1 X</source>
        <translation>%1 X</translation>
    </message>
    <message>
        <source>%1 Y</source>
        <translation>%1 Y</translation>
    </message>
    <message>
        <source>The data table has no room for another curve.</source>
        <translation>Die Datentabelle hat keinen Platz für eine weitere Kurve.</translation>
    </message>
    <message>
        <source>Add Curve</source>
        <translation>Kurve hinzufügen</translation>
    </message>
    <message>
        <source>A curve needs a name.</source>
        <translation>Eine Kurve braucht einen Namen.</translation>
    </message>
    <message>
        <source>A curve&apos;s name cannot hold tabs or line breaks.</source>
        <translation>Der Name einer Kurve darf keine Tabulatoren oder Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>There is already a curve named &quot;%1&quot;.</source>
        <translation>Es gibt bereits eine Kurve namens „%1“.</translation>
    </message>
    <message>
        <source>Rename Curve</source>
        <translation>Kurve umbenennen</translation>
    </message>
    <message>
        <source>Change Curve Colour</source>
        <translation>Farbe der Kurve ändern</translation>
    </message>
    <message>
        <source>Delete Curve</source>
        <translation>Kurve löschen</translation>
    </message>
    <message>
        <source>The data table of this project has no room for the points of its curves.</source>
        <translation>Die Datentabelle dieses Projekts hat keinen Platz für die Punkte seiner Kurven.</translation>
    </message>
    <message>
        <source>A calibration file keeps linear, semi-log and log-log plots only: it cannot hold a Log X calibration. Save the project to keep it.</source>
        <translation>Eine Kalibrierdatei hält nur lineare, halblogarithmische und doppelt logarithmische Diagramme: Eine Kalibrierung mit logarithmischer X-Achse kann sie nicht aufnehmen. Speichern Sie das Projekt, um sie zu behalten.</translation>
    </message>
    <message>
        <source>A calibration file holds three reference points; the four axis points cannot give them yet. %1</source>
        <translation>Eine Kalibrierdatei enthält drei Bezugspunkte; die vier Achsenpunkte können sie noch nicht ergeben. %1</translation>
    </message>
    <message>
        <source>Calibrate by Four Axis Points</source>
        <translation>Mit vier Achsenpunkten kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate by Three Points</source>
        <translation>Mit drei Punkten kalibrieren</translation>
    </message>
    <message>
        <source>Pick Axis Point %1</source>
        <translation>Achsenpunkt %1 wählen</translation>
    </message>
    <message>
        <source>Take Back Axis Point %1</source>
        <translation>Achsenpunkt %1 zurücknehmen</translation>
    </message>
    <message>
        <source>Type Axis Value</source>
        <translation>Achsenwert eingeben</translation>
    </message>
    <message>
        <source>Find Axes</source>
        <translation>Achsen finden</translation>
    </message>
</context>
<context>
    <name>TickLabelOcr</name>
    <message>
        <source>The OCR engine could not load its English language data. Install the package tesseract-ocr-eng.</source>
        <translation>Die Texterkennung konnte ihre englischen Sprachdaten nicht laden. Installieren Sie das Paket tesseract-ocr-eng.</translation>
    </message>
    <message>
        <source>Find Axes cannot read labels: the OCR module of Kurvex is not installed (%1).</source>
        <translation>„Achsen finden“ kann keine Beschriftungen lesen: Das Texterkennungsmodul von Kurvex ist nicht installiert (%1).</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <comment>restoring left work</comment>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>ZoomWindow</name>
    <message>
        <source>Zoom 2X</source>
        <translation>Zoom 2x</translation>
    </message>
    <message>
        <source>Zoom %1X</source>
        <translation>Zoom %1x</translation>
    </message>
</context>
</TS>
