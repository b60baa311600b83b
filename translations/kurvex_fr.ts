<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Développé de 2024 à 2026</translation>
    </message>
    <message>
        <source>The Kurvex team
Tools for reading published data</source>
        <translation>L&apos;équipe Kurvex
Des outils pour relever les données publiées</translation>
    </message>
    <message>
        <source>Programming: the Kurvex developers</source>
        <translation>Programmation : les développeurs de Kurvex</translation>
    </message>
    <message>
        <source>Calibration and digitizing
Pictures and files
Tables and printing</source>
        <translation>Étalonnage et numérisation
Images et fichiers
Tableaux et impression</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1: %2</source>
        <comment>a failure and its reason</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>AxesCalibration</name>
    <message>
        <source>Calibration Error</source>
        <translation>Erreur d’étalonnage</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>X axis, 1st</source>
        <translation>Axe X, 1er</translation>
    </message>
    <message>
        <source>X axis, 2nd</source>
        <translation>Axe X, 2e</translation>
    </message>
    <message>
        <source>Y axis, 1st</source>
        <translation>Axe Y, 1er</translation>
    </message>
    <message>
        <source>Y axis, 2nd</source>
        <translation>Axe Y, 2e</translation>
    </message>
    <message>
        <source>Pick two points on the X axis and two on the Y axis, and type the value of each.</source>
        <translation>Placez deux points sur l’axe X et deux sur l’axe Y, et saisissez la valeur de chacun.</translation>
    </message>
    <message>
        <source>The X values must be positive on a logarithmic X axis.</source>
        <translation>Les valeurs X doivent être positives sur un axe X logarithmique.</translation>
    </message>
    <message>
        <source>The Y values must be positive on a logarithmic Y axis.</source>
        <translation>Les valeurs Y doivent être positives sur un axe Y logarithmique.</translation>
    </message>
    <message>
        <source>The two points on the X axis need different X values.</source>
        <translation>Les deux points de l’axe X doivent avoir des valeurs X différentes.</translation>
    </message>
    <message>
        <source>The two points on the Y axis need different Y values.</source>
        <translation>Les deux points de l’axe Y doivent avoir des valeurs Y différentes.</translation>
    </message>
    <message>
        <source>The two points on the X axis are the same pixel.</source>
        <translation>Les deux points de l’axe X sont le même pixel.</translation>
    </message>
    <message>
        <source>The two points on the Y axis are the same pixel.</source>
        <translation>Les deux points de l’axe Y sont le même pixel.</translation>
    </message>
    <message>
        <source>The X axis and the Y axis are parallel on the picture. Pick points on two axes that cross.</source>
        <translation>L’axe X et l’axe Y sont parallèles sur l’image. Placez les points sur deux axes qui se coupent.</translation>
    </message>
    <message>
        <source>These axis points give no usable calibration.</source>
        <translation>Ces points d’axe ne donnent pas d’étalonnage utilisable.</translation>
    </message>
</context>
<context>
    <name>AxesFinder</name>
    <message>
        <source>There is no picture to find axes on.</source>
        <translation>Il n’y a pas d’image où chercher des axes.</translation>
    </message>
    <message>
        <source>Find Axes found no axis lines on this picture. Pick the four axis points by hand.</source>
        <translation>« Trouver les axes » n’a trouvé aucune ligne d’axe sur cette image. Placez les quatre points d’axe à la main.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>l’axe X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>l’axe Y</translation>
    </message>
    <message>
        <source>Find Axes read %1 numbers beside the %2; it needs at least three to be sure. Pick the four axis points by hand.</source>
        <translation>« Trouver les axes » a lu %1 nombres à côté de %2 ; il lui en faut au moins trois pour être sûr. Placez les quatre points d’axe à la main.</translation>
    </message>
    <message>
        <source>The numbers read beside the %1 follow no linear or logarithmic scale. Pick the four axis points by hand.</source>
        <translation>Les nombres lus à côté de %1 ne suivent aucune échelle linéaire ou logarithmique. Placez les quatre points d’axe à la main.</translation>
    </message>
    <message>
        <source>Found %1 of %2 X labels on a %3 scale (residual %4 px) and %5 of %6 Y labels on a %7 scale (residual %8 px). Check the four points and their values, then press Calibrate.</source>
        <translation>%1 des %2 graduations X trouvées sur une échelle %3 (résidu %4 px) et %5 des %6 graduations Y sur une échelle %7 (résidu %8 px). Vérifiez les quatre points et leurs valeurs, puis cliquez sur « Étalonner ».</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmique</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>Warning: some labels do not fit; the proposal may be wrong.</source>
        <translation>Attention : certaines graduations ne concordent pas ; la proposition peut être fausse.</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Data must be positive for a semi-log plot!</source>
        <translation>Les données doivent être positives pour un graphique semi-logarithmique !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Data must be positive for a log-log plot!</source>
        <translation>Les données doivent être positives pour un graphique log-log !</translation>
    </message>
    <message>
        <source>Calibration grid is incomplete</source>
        <translation>La table d&apos;étalonnage est incomplète</translation>
    </message>
    <message>
        <source>Oops !</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>You cannot calibrate with all 3 points along the same line.</source>
        <translation>Vous ne pouvez pas étalonner avec les 3 points sur une même ligne.</translation>
    </message>
    <message>
        <source>Calibration Error</source>
        <translation>Erreur d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Axis Angle = %1</source>
        <translation>Angle des axes = %1</translation>
    </message>
    <message>
        <source>Data X must be positive for a Log X plot!</source>
        <translation>Les données X doivent être positives pour un graphique à X logarithmique !</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate Plot</source>
        <translation>Étalonner le graphique</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>É&amp;talonner</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Three reference points</source>
        <translation>Trois points de référence</translation>
    </message>
    <message>
        <source>Two points on each axis</source>
        <translation>Deux points sur chaque axe</translation>
    </message>
    <message>
        <source>Find &amp;Axes</source>
        <translation>Trouver les a&amp;xes</translation>
    </message>
    <message>
        <source>Find the axes and read their numbers from the picture</source>
        <translation>Trouver les axes et lire leurs nombres sur l’image</translation>
    </message>
</context>
<context>
    <name>CalibrationFile</name>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a calibration file</source>
        <translation>Le fichier %1 est trop grand pour être un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Error reading %1.%2: %3</source>
        <translation>Erreur de lecture de %1.%2 : %3</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Format de flux non valide</translation>
    </message>
    <message>
        <source>Invalid table size in calibration file</source>
        <translation>Taille de tableau non valide dans le fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>La propriété %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Pictures inside cells are not supported</source>
        <translation>Les images dans les cellules ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>Cell (%1, %2) of the calibration file lies outside the table</source>
        <translation>La cellule (%1, %2) du fichier d&apos;étalonnage est en dehors du tableau</translation>
    </message>
    <message>
        <source>Cannot write cell (%1, %2): &apos;%3&apos; is not a valid %4</source>
        <translation>Impossible d&apos;écrire la cellule (%1, %2) : « %3 » n&apos;est pas une valeur valide pour %4</translation>
    </message>
</context>
<context>
    <name>ClipboardText</name>
    <message>
        <source>The pasted text does not fit: field %1 of line %2 is %3 characters long, and a cell holds at most %4 characters</source>
        <translation>Le texte collé ne tient pas : le champ %1 de la ligne %2 compte %3 caractères, et une cellule en contient au plus %4</translation>
    </message>
    <message>
        <source>The pasted text does not fit: it would make the table %1 rows by %2 columns, and the table holds at most %3 rows, %4 columns and %5 cells</source>
        <translation>Le texte collé ne tient pas : le tableau aurait %1 lignes sur %2 colonnes, et il contient au plus %3 lignes, %4 colonnes et %5 cellules</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>Choose the colour of the curve first.</source>
        <translation>Choisissez d&apos;abord la couleur de la courbe.</translation>
    </message>
    <message>
        <source>The colour tolerance must lie between 0 and 100.</source>
        <translation>La tolérance de couleur doit être comprise entre 0 et 100.</translation>
    </message>
    <message>
        <source>The search area lies outside the picture.</source>
        <translation>La zone de recherche est en dehors de l&apos;image.</translation>
    </message>
    <message>
        <source>There is not enough memory to show the matching pixels.</source>
        <translation>La mémoire ne suffit pas pour afficher les pixels correspondants.</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>Usage: kurvex --export POINTS.csv PROJECT.kurvex</source>
        <translation>Usage : kurvex --export POINTS.csv PROJET.kurvex</translation>
    </message>
    <message>
        <source>The calibration of the project cannot be solved.</source>
        <translation>L&apos;étalonnage du projet ne peut pas être résolu.</translation>
    </message>
</context>
<context>
    <name>CurveExtraction</name>
    <message>
        <source>The X axis and the scan direction must not be parallel.</source>
        <translation>L&apos;axe X et la direction de balayage ne doivent pas être parallèles.</translation>
    </message>
    <message>
        <source>The spacing in pixels must be at least 1.</source>
        <translation>L&apos;espacement en pixels doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <source>The spacing in X must be a number above 0.</source>
        <translation>L&apos;espacement en X doit être un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>The number of points must lie between 2 and %1.</source>
        <translation>Le nombre de points doit être compris entre 2 et %1.</translation>
    </message>
    <message>
        <source>This spacing in X would give more than %1 points.</source>
        <translation>Cet espacement en X donnerait plus de %1 points.</translation>
    </message>
    <message>
        <source>The search area lies outside the picture.</source>
        <translation>La zone de recherche est en dehors de l&apos;image.</translation>
    </message>
    <message>
        <source>The starting point lies outside the search area.</source>
        <translation>Le point de départ est en dehors de la zone de recherche.</translation>
    </message>
    <message>
        <source>The longest gap must not be negative.</source>
        <translation>La plus longue lacune ne doit pas être négative.</translation>
    </message>
    <message>
        <source>No pixels of the chosen colour were found near the starting point.</source>
        <translation>Aucun pixel de la couleur choisie n&apos;a été trouvé près du point de départ.</translation>
    </message>
    <message>
        <source>No pixels of the chosen colour were found in the search area.</source>
        <translation>Aucun pixel de la couleur choisie n&apos;a été trouvé dans la zone de recherche.</translation>
    </message>
    <message>
        <source>The chosen colour fills an area there, not a line: choose the curve&apos;s colour or a smaller tolerance.</source>
        <translation>La couleur choisie remplit là une surface, pas une ligne : choisissez la couleur de la courbe ou une tolérance plus petite.</translation>
    </message>
</context>
<context>
    <name>CurvesDock</name>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>C&amp;olour...</source>
        <translation>C&amp;ouleur...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Rename Curve</source>
        <translation>Renommer la courbe</translation>
    </message>
    <message>
        <source>Name of the curve:</source>
        <translation>Nom de la courbe :</translation>
    </message>
    <message>
        <source>Curve Colour</source>
        <translation>Couleur de la courbe</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the export would take %1 MiB, more than the %2 MiB an export may take, because every row is padded to the longest text of each column; the longest text, %3 characters, is in row %4, column %5 (counted from the top-left cell as 1, 1)</source>
        <translation>l&apos;export occuperait %1 Mio, plus que les %2 Mio permis pour un export, car chaque ligne est complétée jusqu&apos;au texte le plus long de chaque colonne ; le texte le plus long, %3 caractères, est à la ligne %4, colonne %5 (en comptant la cellule en haut à gauche comme 1, 1)</translation>
    </message>
    <message>
        <source>Cannot Create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>the document made is damaged: %1</source>
        <translation>le document créé est endommagé : %1</translation>
    </message>
</context>
<context>
    <name>ExtractionDialog</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) found.</source>
        <translation>
            <numerusform>%n point trouvé.</numerusform>
            <numerusform>%n points trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s) in the curve bridged and filled in.</source>
        <translation>
            <numerusform>%n lacune de la courbe franchie et comblée.</numerusform>
            <numerusform>%n lacunes de la courbe franchies et comblées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s) in the curve bridged and kept as gaps.</source>
        <translation>
            <numerusform>%n lacune de la courbe franchie et laissée vide.</numerusform>
            <numerusform>%n lacunes de la courbe franchies et laissées vides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) moved out of a gap to the nearest point of the curve.</source>
        <translation>
            <numerusform>%n point déplacé hors d&apos;une lacune vers le point le plus proche de la courbe.</numerusform>
            <numerusform>%n points déplacés hors d&apos;une lacune vers le point le plus proche de la courbe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 points fell in gaps too long to move them and are left out.</source>
        <translation>%1 des %2 points tombaient dans des lacunes trop longues pour les déplacer et sont omis.</translation>
    </message>
    <message numerus="yes">
        <source>%n stretch(es) of the colour left out as not the curve&apos;s.</source>
        <translation>
            <numerusform>%n tronçon de la couleur omis car il n&apos;appartient pas à la courbe.</numerusform>
            <numerusform>%n tronçons de la couleur omis car ils n&apos;appartiennent pas à la courbe.</numerusform>
        </translation>
    </message>
    <message>
        <source>The curve ends where a crossing curve of its colour runs too much alike to tell them apart: accept, then extract again from a click beyond the crossing to take the rest.</source>
        <translation>La courbe s&apos;arrête là où une courbe de même couleur qui la croise lui ressemble trop pour les distinguer : acceptez, puis extrayez de nouveau d&apos;un clic au-delà du croisement pour prendre le reste.</translation>
    </message>
    <message numerus="yes">
        <source>%n marker(s) found.</source>
        <translation>
            <numerusform>%n marqueur trouvé.</numerusform>
            <numerusform>%n marqueurs trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s) of touching markers split.</source>
        <translation>
            <numerusform>%n groupe de marqueurs qui se touchent séparé.</numerusform>
            <numerusform>%n groupes de marqueurs qui se touchent séparés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blob(s) of the colour of another size or shape left out.</source>
        <translation>
            <numerusform>%n tache de la couleur d&apos;une autre taille ou forme omise.</numerusform>
            <numerusform>%n taches de la couleur d&apos;une autre taille ou forme omises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Extract Curve</source>
        <translation>Extraire une courbe</translation>
    </message>
    <message>
        <source>Click the curve, or one marker of a scatter plot, on the picture to take its colour. Drag a box on the picture to limit the search.</source>
        <translation>Cliquez sur la courbe, ou sur un marqueur d&apos;un nuage de points, dans l&apos;image pour prendre sa couleur. Tracez un cadre dans l&apos;image pour limiter la recherche.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marqueurs</translation>
    </message>
    <message>
        <source>Every N pixels along X</source>
        <translation>Tous les N pixels le long de X</translation>
    </message>
    <message>
        <source>Every step in data X</source>
        <translation>À chaque pas en X des données</translation>
    </message>
    <message>
        <source>N points evenly spread</source>
        <translation>N points répartis uniformément</translation>
    </message>
    <message>
        <source>&amp;Interpolate across gaps</source>
        <translation>&amp;Interpoler à travers les lacunes</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>Colour &amp;tolerance:</source>
        <translation>&amp;Tolérance de couleur :</translation>
    </message>
    <message>
        <source>&amp;Spacing:</source>
        <translation>&amp;Espacement :</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>Extracting the curve...</source>
        <translation>Extraction de la courbe...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click a marker.</source>
        <translation>Cliquez sur un marqueur.</translation>
    </message>
    <message>
        <source>Click the curve.</source>
        <translation>Cliquez sur la courbe.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Extraction en cours...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kurvex Help</source>
        <translation>Aide de Kurvex</translation>
    </message>
    <message>
        <source>The help file %1 was not found. Reinstall Kurvex to get its manual back</source>
        <translation>Le fichier d&apos;aide %1 est introuvable. Réinstallez Kurvex pour retrouver son manuel</translation>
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
        <translation>Pixel X : </translation>
    </message>
    <message>
        <source>Y Pixel: </source>
        <translation>Pixel Y : </translation>
    </message>
    <message>
        <source>X Data:</source>
        <translation>Donnée X :</translation>
    </message>
    <message>
        <source>Y Data :</source>
        <translation>Donnée Y :</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>X Data: </source>
        <translation>Donnée X : </translation>
    </message>
    <message>
        <source>Y Data: </source>
        <translation>Donnée Y : </translation>
    </message>
    <message>
        <source>Calibration File (*.cal)|*.cal|All Files (*.*)|*.*</source>
        <translation>Fichier d&apos;étalonnage (*.cal)|*.cal|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>ASCII Files|*.txt|All Files|*.*</source>
        <translation>Fichiers ASCII|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Excel Files|*.xlsx|All Files|*.*</source>
        <translation>Fichiers Excel|*.xlsx|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>CSV Files|*.csv|All Files|*.*</source>
        <translation>Fichiers CSV|*.csv|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Kurvex Projects|*.kurvex|All Files|*.*</source>
        <translation>Projets Kurvex|*.kurvex|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>MS Word Files|*.docx|All Files|*.*</source>
        <translation>Fichiers MS Word|*.docx|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Bitmap File|*.bmp|Jpeg File|*.jpg;*.jpeg|PNG File|*.png</source>
        <translation>Fichier bitmap|*.bmp|Fichier JPEG|*.jpg;*.jpeg|Fichier PNG|*.png</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open|Opens an existing file</source>
        <translation>Ouvrir|Ouvre un fichier existant</translation>
    </message>
    <message>
        <source>Save Calibration &amp;As...</source>
        <translation>Enregistrer l&apos;éta&amp;lonnage sous...</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Enregistrer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Export Data  To ASCII File</source>
        <translation>Exporter les données dans un fichier ASCII</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Export Data To Excel File</source>
        <translation>Exporter les données dans un fichier Excel</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Word</translation>
    </message>
    <message>
        <source>Export Data To Word File</source>
        <translation>Exporter les données dans un fichier Word</translation>
    </message>
    <message>
        <source>Save &amp;Image As...</source>
        <translation>Enregistrer l&apos;&amp;image sous...</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Enregistrer le &amp;projet</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Enregistrer le projet &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Print Data</source>
        <translation>Imprimer les &amp;données</translation>
    </message>
    <message>
        <source>Print Data</source>
        <translation>Imprimer les données</translation>
    </message>
    <message>
        <source>&amp;Advanced Print Setup</source>
        <translation>&amp;Mise en page avancée</translation>
    </message>
    <message>
        <source>Print Selected &amp;Rows</source>
        <translation>Imprimer les li&amp;gnes sélectionnées</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Print the image.</source>
        <translation>Imprime l&apos;image.</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Selection</source>
        <translation>&amp;Copier la sélection</translation>
    </message>
    <message>
        <source>Copy Data</source>
        <translation>Copier les données</translation>
    </message>
    <message>
        <source>&amp;Cut Selection</source>
        <translation>Co&amp;uper la sélection</translation>
    </message>
    <message>
        <source>Cut Data</source>
        <translation>Couper les données</translation>
    </message>
    <message>
        <source>&amp;Paste Selection</source>
        <translation>C&amp;oller la sélection</translation>
    </message>
    <message>
        <source>Paste Data</source>
        <translation>Coller les données</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete Selected Data</source>
        <translation>Supprimer les données sélectionnées</translation>
    </message>
    <message>
        <source>&amp;Clear Data Table</source>
        <translation>&amp;Vider le tableau de données</translation>
    </message>
    <message>
        <source>Remove all data points currently in the data table.</source>
        <translation>Retire tous les points de données présents dans le tableau de données.</translation>
    </message>
    <message>
        <source>Paste P&amp;icture</source>
        <translation>Coller l&apos;i&amp;mage</translation>
    </message>
    <message>
        <source>Paste Picture|The clipboard&apos;s picture becomes the picture</source>
        <translation>Coller l&apos;image|L&apos;image du presse-papiers devient l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Calibrate Plot</source>
        <translation>Éta&amp;lonner le graphique</translation>
    </message>
    <message>
        <source>Calibrate Plot</source>
        <translation>Étalonner le graphique</translation>
    </message>
    <message>
        <source>&amp;View Zoom Window</source>
        <translation>Afficher la fenêtre de &amp;zoom</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linéaire</translation>
    </message>
    <message>
        <source>&amp;Semi-Log</source>
        <translation>&amp;Semi-logarithmique</translation>
    </message>
    <message>
        <source>&amp;Log-Log</source>
        <translation>L&amp;og-log</translation>
    </message>
    <message>
        <source>%1X</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Calibration &amp;Grid</source>
        <translation>&amp;Grille d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Grid C&amp;olor...</source>
        <translation>C&amp;ouleur de la grille...</translation>
    </message>
    <message>
        <source>Cross &amp;Hair Color</source>
        <translation>&amp;Couleur du réticule</translation>
    </message>
    <message>
        <source>Point &amp;Marker Color</source>
        <translation>Couleur des &amp;marqueurs de points</translation>
    </message>
    <message>
        <source>&amp;Use Point Markers</source>
        <translation>&amp;Utiliser les marqueurs de points</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Extract Curve...</source>
        <translation>E&amp;xtraire une courbe...</translation>
    </message>
    <message>
        <source>Extract Curve|Finds a curve of one colour and adds its points to the table.</source>
        <translation>Extraire une courbe|Trouve une courbe d&apos;une couleur et ajoute ses points au tableau.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export Data</source>
        <translation>E&amp;xporter les données</translation>
    </message>
    <message>
        <source>&amp;ASCII</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>&amp;Grid Print Setup</source>
        <translation>&amp;Mise en page du tableau</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Plot &amp;Type</source>
        <translation>&amp;Type de graphique</translation>
    </message>
    <message>
        <source>&amp;Magnification</source>
        <translation>&amp;Grossissement</translation>
    </message>
    <message>
        <source>Cross Hair &amp;Width</source>
        <translation>&amp;Largeur du réticule</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Cross Hair Width</source>
        <translation>Largeur du réticule</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>θ = </source>
        <translation>θ = </translation>
    </message>
    <message>
        <source>Axis Angle = </source>
        <translation>Angle des axes = </translation>
    </message>
    <message>
        <source>This image must 1st be calibrated!</source>
        <translation>Cette image doit d&apos;abord être étalonnée !</translation>
    </message>
    <message>
        <source>Image Not Calibrated</source>
        <translation>Image non étalonnée</translation>
    </message>
    <message>
        <source>You have switched plot types. You must now recalibrate your plot.</source>
        <translation>Vous avez changé de type de graphique. Vous devez maintenant étalonner à nouveau votre graphique.</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Three reference points are set: Reset or take one back with the right click</source>
        <translation>Trois points de référence sont placés : réinitialisez-les ou retirez-en un avec le clic droit</translation>
    </message>
    <message>
        <source>Data Grid if Full!</source>
        <translation>Le tableau de données est plein !</translation>
    </message>
    <message>
        <source>There&apos;s No Room At The Inn.</source>
        <translation>Il n&apos;y a plus de place.</translation>
    </message>
    <message>
        <source>This point has no data value under the current calibration (its reference pixels lie on one line, or the value is out of range). Pick another point or recalibrate.</source>
        <translation>Ce point n&apos;a pas de valeur avec l&apos;étalonnage actuel (ses pixels de référence sont alignés, ou la valeur est hors limites). Choisissez un autre point ou étalonnez à nouveau.</translation>
    </message>
    <message>
        <source>No Data Value</source>
        <translation>Aucune valeur</translation>
    </message>
    <message>
        <source>X Pixel: %1</source>
        <translation>Pixel X : %1</translation>
    </message>
    <message>
        <source>Y Pixel: %1</source>
        <translation>Pixel Y : %1</translation>
    </message>
    <message>
        <source>X data: %1</source>
        <translation>Donnée X : %1</translation>
    </message>
    <message>
        <source>Y data: %1</source>
        <translation>Donnée Y : %1</translation>
    </message>
    <message>
        <source>X data: no value</source>
        <translation>Donnée X : aucune valeur</translation>
    </message>
    <message>
        <source>Y data: no value</source>
        <translation>Donnée Y : aucune valeur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>All Pictures|%1|Bitmap Images (*.bmp)|*.bmp|Jpeg Images (*.jpg, *.jpeg)|*.jpg;*.jpeg|Calibration Files (*.cal)|*.cal|Kurvex Projects (*.kurvex)|*.kurvex|All Files|*.*</source>
        <translation>Toutes les images|%1|Images bitmap (*.bmp)|*.bmp|Images JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Fichiers d&apos;étalonnage (*.cal)|*.cal|Projets Kurvex (*.kurvex)|*.kurvex|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Must open a picture file (%1) or a calibration file.</source>
        <translation>Il faut ouvrir un fichier image (%1) ou un fichier d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Invalid File Type</source>
        <translation>Type de fichier non valide</translation>
    </message>
    <message>
        <source>Do you wish to use the current calibration on the image you are about to open?</source>
        <translation>Voulez-vous utiliser l&apos;étalonnage actuel pour l&apos;image que vous allez ouvrir ?</translation>
    </message>
    <message>
        <source>Use Current Calibration?</source>
        <translation>Utiliser l&apos;étalonnage actuel ?</translation>
    </message>
    <message>
        <source>The calibration table holds reference points picked on the previous picture. Do you wish to keep them for the image you are about to open?</source>
        <translation>La table d&apos;étalonnage contient des points de référence choisis sur l&apos;image précédente. Voulez-vous les garder pour l&apos;image que vous allez ouvrir ?</translation>
    </message>
    <message>
        <source>Keep Reference Points?</source>
        <translation>Garder les points de référence ?</translation>
    </message>
    <message>
        <source>Open Calibration</source>
        <translation>Ouvrir l&apos;étalonnage</translation>
    </message>
    <message>
        <source>The Image File %1 is not a picture file that can be opened (%2)!</source>
        <translation>Le fichier image %1 n&apos;est pas un fichier image qui peut être ouvert (%2) !</translation>
    </message>
    <message>
        <source>The Image File %1 does not exist!</source>
        <translation>Le fichier image %1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Missing Image File</source>
        <translation>Fichier image manquant</translation>
    </message>
    <message>
        <source>File already exists. Overwrite Existing File ?</source>
        <translation>Le fichier existe déjà. Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>No image is currently open to save.</source>
        <translation>Aucune image n&apos;est ouverte à enregistrer.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Open PDF Page</source>
        <translation>Ouvrir une page PDF</translation>
    </message>
    <message>
        <source>Rendering page %1 of %2 at %3 dpi...</source>
        <translation>Rendu de la page %1 sur %2 à %3 dpi...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>The picture on the clipboard is too large to open.</source>
        <translation>L&apos;image du presse-papiers est trop grande pour être ouverte.</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste.</source>
        <translation>Le presse-papiers ne contient aucune image à coller.</translation>
    </message>
    <message>
        <source>The pasted picture has no file, and a calibration names its picture&apos;s file. Save the picture as %1 first?</source>
        <translation>L&apos;image collée n&apos;a pas de fichier, et un étalonnage nomme le fichier de son image. Enregistrer d&apos;abord l&apos;image sous %1 ?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>The work on this picture has changes that are not saved. Do you want to save them in a project first?</source>
        <translation>Le travail sur cette image comporte des modifications non enregistrées. Voulez-vous d&apos;abord les enregistrer dans un projet ?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The picture kept in the project %1 cannot be read.</source>
        <translation>L&apos;image conservée dans le projet %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The picture %1 of the project was not found; the points and the calibration are opened without it.</source>
        <translation>L&apos;image %1 du projet est introuvable ; les points et l&apos;étalonnage sont ouverts sans elle.</translation>
    </message>
    <message>
        <source>%1 no longer exists. It is removed from the Recent Files.</source>
        <translation>%1 n&apos;existe plus. Il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;%1 %2, page %3 at %4 dpi</source>
        <translation>&amp;%1 %2, page %3 à %4 dpi</translation>
    </message>
    <message>
        <source>The unsaved work cannot be kept for recovery: %1</source>
        <translation>Le travail non enregistré ne peut pas être conservé pour une récupération : %1</translation>
    </message>
    <message>
        <source>&amp;Curves</source>
        <translation>&amp;Courbes</translation>
    </message>
    <message>
        <source>Restore Unsaved Work</source>
        <translation>Restaurer le travail non enregistré</translation>
    </message>
    <message>
        <source>Find &amp;Axes</source>
        <translation>Trouver les &amp;axes</translation>
    </message>
    <message>
        <source>Find Axes|Finds the axes and reads their numbers from the picture</source>
        <translation>Trouver les axes|Trouve les axes et lit leurs nombres sur l’image</translation>
    </message>
    <message>
        <source>Log &amp;X</source>
        <translation>&amp;X logarithmique</translation>
    </message>
    <message>
        <source>Open a picture of a plot first: Find Axes reads the axes from the picture.</source>
        <translation>Ouvrez d’abord l’image d’un graphique : « Trouver les axes » lit les axes sur l’image.</translation>
    </message>
    <message>
        <source>Find Axes</source>
        <translation>Trouver les axes</translation>
    </message>
    <message>
        <source>Finding the axes and reading their numbers...</source>
        <translation>Recherche des axes et lecture de leurs nombres...</translation>
    </message>
    <message>
        <source>Four axis points are set: Reset or take one back with the right click</source>
        <translation>Les quatre points d’axe sont placés : réinitialisez ou retirez-en un avec le clic droit</translation>
    </message>
    <message>
        <source>Kurvex was not closed properly. Do you want to restore the unsaved work kept at %1?</source>
        <translation>Kurvex n’a pas été fermé correctement. Voulez-vous restaurer le travail non enregistré conservé le %1 ?</translation>
    </message>
    <message>
        <source>Kurvex was not closed properly. Do you want to restore the unsaved changes of the project %1, kept at %2?</source>
        <translation>Kurvex n’a pas été fermé correctement. Voulez-vous restaurer les modifications non enregistrées du projet %1, conservées le %2 ?</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
</context>
<context>
    <name>PdfDocument</name>
    <message>
        <source>PDF document is not valid</source>
        <translation>Le document PDF n&apos;est pas valide</translation>
    </message>
    <message>
        <source>PDF document has no page %1</source>
        <translation>Le document PDF n&apos;a pas de page %1</translation>
    </message>
    <message>
        <source>PDF page %1 is not valid</source>
        <translation>La page PDF %1 n&apos;est pas valide</translation>
    </message>
    <message>
        <source>PDF document is protected by a password</source>
        <translation>Le document PDF est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>PDF pages cannot be read: the PDF reader of Kurvex is not installed (%1).</source>
        <translation>Les pages PDF ne peuvent pas être lues : le lecteur PDF de Kurvex n&apos;est pas installé (%1).</translation>
    </message>
    <message>
        <source>PDF page %1 is too large to render at %2 dpi (%3 x %4 pixels)</source>
        <translation>La page PDF %1 est trop grande pour être rendue à %2 dpi (%3 x %4 pixels)</translation>
    </message>
    <message>
        <source>Resolution must be from %1 to %2 dpi</source>
        <translation>La résolution doit être comprise entre %1 et %2 dpi</translation>
    </message>
    <message>
        <source>Rendering PDF page %1 was cancelled</source>
        <translation>Le rendu de la page PDF %1 a été annulé</translation>
    </message>
    <message>
        <source>Rendering PDF page %1 took too long</source>
        <translation>Le rendu de la page PDF %1 a pris trop de temps</translation>
    </message>
</context>
<context>
    <name>PdfPageDialog</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Open PDF Page - %1</source>
        <translation>Ouvrir une page PDF - %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> sur %1</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Page :</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Résolution :</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Rendering preview...</source>
        <translation>Rendu de l&apos;aperçu...</translation>
    </message>
    <message>
        <source>No preview:
%1</source>
        <translation>Pas d&apos;aperçu :
%1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>La lecture de %1 a été annulée</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>JPEG error #%1: %2</source>
        <translation>Erreur JPEG n° %1 : %2</translation>
    </message>
    <message>
        <source>Not a picture file that can be opened: %1</source>
        <translation>Ce n&apos;est pas un fichier image qui peut être ouvert : %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a picture</source>
        <translation>Le fichier %1 est trop grand pour être une image</translation>
    </message>
    <message>
        <source>Unknown picture file type</source>
        <translation>Type de fichier image inconnu</translation>
    </message>
    <message>
        <source>This system cannot read %1 images</source>
        <translation>Ce système ne sait pas lire les images %1</translation>
    </message>
    <message>
        <source>%1 image is not valid</source>
        <translation>L&apos;image %1 n&apos;est pas valide</translation>
    </message>
    <message>
        <source>%1 image is too large to open</source>
        <translation>L&apos;image %1 est trop grande pour être ouverte</translation>
    </message>
    <message>
        <source>Not enough memory to open the %1 image</source>
        <translation>Mémoire insuffisante pour ouvrir l&apos;image %1</translation>
    </message>
</context>
<context>
    <name>PixelReader</name>
    <message>
        <source>There is not enough memory to read the picture&apos;s colours.</source>
        <translation>La mémoire ne suffit pas pour lire les couleurs de l&apos;image.</translation>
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
        <translation>gras</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>italique</translation>
    </message>
    <message>
        <source>INI files (*.ini)|*.ini|All files (*.*)|*.*</source>
        <translation>Fichiers INI (*.ini)|*.ini|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Réglages d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Margins</source>
        <translation>&amp;Marges</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>&amp;Polices</translation>
    </message>
    <message>
        <source>&amp;Title and page</source>
        <translation>&amp;Titre et page</translation>
    </message>
    <message>
        <source>&amp;Save settings</source>
        <translation>&amp;Enregistrer les réglages</translation>
    </message>
    <message>
        <source>&amp;Load settings</source>
        <translation>&amp;Charger les réglages</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Charger les réglages</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Borders around the cells</source>
        <translation>&amp;Bordures autour des cellules</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Dash dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash dot dot</source>
        <translation>Tiret-point-point</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Shrink to page width</source>
        <translation>Réduire à la largeur de la page</translation>
    </message>
    <message>
        <source>Grow to page width</source>
        <translation>Agrandir à la largeur de la page</translation>
    </message>
    <message>
        <source>Always page width</source>
        <translation>Toujours la largeur de la page</translation>
    </message>
    <message>
        <source>&amp;Centre on page</source>
        <translation>Ce&amp;ntrer sur la page</translation>
    </message>
    <message>
        <source>Repeat fixed &amp;rows on every page</source>
        <translation>&amp;Répéter les lignes fixes sur chaque page</translation>
    </message>
    <message>
        <source>Repeat fixed col&amp;umns on every page</source>
        <translation>Répéter les colonnes fi&amp;xes sur chaque page</translation>
    </message>
    <message>
        <source>&amp;Automatic column and row sizes</source>
        <translation>Tailles a&amp;utomatiques des colonnes et des lignes</translation>
    </message>
    <message>
        <source>Print cell bac&amp;kground colours</source>
        <translation>Imprimer les couleurs de &amp;fond des cellules</translation>
    </message>
    <message>
        <source>Print ba&amp;nd colours</source>
        <translation>Imprimer les couleurs de ban&amp;des</translation>
    </message>
    <message>
        <source>Border st&amp;yle:</source>
        <translation>St&amp;yle de bordure :</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation :</translation>
    </message>
    <message>
        <source>Fit to &amp;page:</source>
        <translation>&amp;Ajuster à la page :</translation>
    </message>
    <message>
        <source>To&amp;p margin:</source>
        <translation>Marge en &amp;haut :</translation>
    </message>
    <message>
        <source>L&amp;eft margin:</source>
        <translation>Ma&amp;rge à gauche :</translation>
    </message>
    <message>
        <source>&amp;Bottom margin:</source>
        <translation>Marge en &amp;bas :</translation>
    </message>
    <message>
        <source>&amp;Right margin:</source>
        <translation>Marge à &amp;droite :</translation>
    </message>
    <message>
        <source>&amp;Column spacing:</source>
        <translation>Espacement des co&amp;lonnes :</translation>
    </message>
    <message>
        <source>Ro&amp;w spacing:</source>
        <translation>Espacement des l&amp;ignes :</translation>
    </message>
    <message>
        <source>T&amp;itle spacing:</source>
        <translation>Espacement d&amp;u titre :</translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Table font</source>
        <translation>Police du tableau</translation>
    </message>
    <message>
        <source>Header font</source>
        <translation>Police de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Footer font</source>
        <translation>Police du pied de page</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tableau :</translation>
    </message>
    <message>
        <source>Table font colour</source>
        <translation>Couleur de la police du tableau</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>En-tête :</translation>
    </message>
    <message>
        <source>Header font colour</source>
        <translation>Couleur de la police de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pied de page :</translation>
    </message>
    <message>
        <source>Footer font colour</source>
        <translation>Couleur de la police du pied de page</translation>
    </message>
    <message>
        <source>Texts at the top of the page use the header font, texts at the bottom the footer font.</source>
        <translation>Les textes en haut de la page utilisent la police de l&apos;en-tête, ceux du bas la police du pied de page.</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itre :</translation>
    </message>
    <message>
        <source>Title &amp;position:</source>
        <translation>Position du tit&amp;re :</translation>
    </message>
    <message>
        <source>&amp;Date position:</source>
        <translation>Position de la &amp;date :</translation>
    </message>
    <message>
        <source>Date form&amp;at:</source>
        <translation>&amp;Format de la date :</translation>
    </message>
    <message>
        <source>Tim&amp;e position:</source>
        <translation>Position de l&apos;&amp;heure :</translation>
    </message>
    <message>
        <source>Page &amp;number position:</source>
        <translation>Position du &amp;numéro de page :</translation>
    </message>
    <message>
        <source>Page number sepa&amp;rator:</source>
        <translation>&amp;Séparateur du numéro de page :</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The picture is empty and cannot be printed</source>
        <translation>L&apos;image est vide et ne peut pas être imprimée</translation>
    </message>
    <message>
        <source>Printing has not started</source>
        <translation>L&apos;impression n&apos;a pas commencé</translation>
    </message>
    <message>
        <source>The printer could not start a new page</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>the temporary file %1 cannot be written</source>
        <translation>le fichier temporaire %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>%1 holds no print settings</source>
        <translation>%1 ne contient pas de réglages d&apos;impression</translation>
    </message>
    <message>
        <source>The printer %1 cannot print</source>
        <translation>L&apos;imprimante %1 ne peut pas imprimer</translation>
    </message>
    <message>
        <source>Printing on %1 failed</source>
        <translation>L&apos;impression sur %1 a échoué</translation>
    </message>
    <message>
        <source>PDF Files|*.pdf</source>
        <translation>Fichiers PDF|*.pdf</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project file is damaged: its member %1 cannot be read (%2).</source>
        <translation>Le fichier de projet est endommagé : son élément %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>il est chiffré</translation>
    </message>
    <message>
        <source>The project file&apos;s member %1 holds %2 bytes, more than the %3 a project may hold.</source>
        <translation>L&apos;élément %1 du fichier de projet contient %2 octets, plus que les %3 qu&apos;un projet peut contenir.</translation>
    </message>
    <message>
        <source>it holds more than the %1 bytes it claims</source>
        <translation>il contient plus que les %1 octets qu&apos;il annonce</translation>
    </message>
    <message>
        <source>it holds %1 of the %2 bytes it claims</source>
        <translation>il contient %1 des %2 octets qu&apos;il annonce</translation>
    </message>
    <message>
        <source>The project file is damaged: it holds an unexpected member &quot;%1&quot;.</source>
        <translation>Le fichier de projet est endommagé : il contient un élément inattendu « %1 ».</translation>
    </message>
    <message>
        <source>The file is not a Kurvex project: it holds no project.json.</source>
        <translation>Le fichier n&apos;est pas un projet Kurvex : il ne contient pas de project.json.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>the project does not read back as it was</source>
        <translation>le projet ne se relit pas tel qu&apos;il était</translation>
    </message>
    <message>
        <source>The file is not a Kurvex project: %1.</source>
        <translation>Le fichier n&apos;est pas un projet Kurvex : %1.</translation>
    </message>
    <message>
        <source>The project file is damaged: its picture is missing.</source>
        <translation>Le fichier de projet est endommagé : son image manque.</translation>
    </message>
    <message>
        <source>The project file is damaged: it holds a picture it does not name.</source>
        <translation>Le fichier de projet est endommagé : il contient une image qu&apos;il ne nomme pas.</translation>
    </message>
    <message>
        <source>The project file is damaged: its picture is not a PNG file.</source>
        <translation>Le fichier de projet est endommagé : son image n&apos;est pas un fichier PNG.</translation>
    </message>
    <message>
        <source>Cannot open the project %1. %2</source>
        <translation>Impossible d&apos;ouvrir le projet %1. %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than a project file takes.</source>
        <translation>Le fichier dépasse %1 Mio, plus qu&apos;un fichier de projet n&apos;en occupe.</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 is not %2.</source>
        <translation>Le fichier de projet est endommagé : %1 n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 is missing.</source>
        <translation>Le fichier de projet est endommagé : %1 manque.</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 holds an unknown entry &quot;%2&quot;.</source>
        <translation>Le fichier de projet est endommagé : %1 contient une entrée inconnue « %2 ».</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>The project file holds %1 entries in %2, more than the %3 a project may hold.</source>
        <translation>Le fichier de projet contient %1 entrées dans %2, plus que les %3 qu&apos;un projet peut contenir.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>The project file holds a text of %1 characters in %2, more than the %3 a project may hold.</source>
        <translation>Le fichier de projet contient un texte de %1 caractères dans %2, plus que les %3 qu&apos;un projet peut contenir.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>vrai ou faux</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>a finite number</source>
        <translation>un nombre fini</translation>
    </message>
    <message>
        <source>a colour written as #aarrggbb</source>
        <translation>une couleur écrite #aarrggbb</translation>
    </message>
    <message>
        <source>The project file is damaged: the rows of %1 differ in length.</source>
        <translation>Le fichier de projet est endommagé : les lignes de %1 ont des longueurs différentes.</translation>
    </message>
    <message>
        <source>The project file holds more than %1 table cells, more than a project may hold.</source>
        <translation>Le fichier de projet contient plus de %1 cellules de tableau, plus qu&apos;un projet ne peut en contenir.</translation>
    </message>
    <message>
        <source>a list of 7 values</source>
        <translation>une liste de 7 valeurs</translation>
    </message>
    <message>
        <source>The project file holds more than %1 points, more than a project may hold.</source>
        <translation>Le fichier de projet contient plus de %1 points, plus qu&apos;un projet ne peut en contenir.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>a number of pixels from 1 on</source>
        <translation>un nombre de pixels à partir de 1</translation>
    </message>
    <message>
        <source>a step above 0</source>
        <translation>un pas supérieur à 0</translation>
    </message>
    <message>
        <source>The file is not a Kurvex project.</source>
        <translation>Le fichier n&apos;est pas un projet Kurvex.</translation>
    </message>
    <message>
        <source>a format version</source>
        <translation>une version de format</translation>
    </message>
    <message>
        <source>This project was saved by a newer version of Kurvex (format %1); this version reads format %2.</source>
        <translation>Ce projet a été enregistré par une version plus récente de Kurvex (format %1) ; cette version lit le format %2.</translation>
    </message>
    <message>
        <source>The project file is damaged: project.json is not valid JSON (%1 at byte %2).</source>
        <translation>Le fichier de projet est endommagé : project.json n&apos;est pas du JSON valide (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>a zoom above 0</source>
        <translation>un zoom supérieur à 0</translation>
    </message>
    <message>
        <source>a table of %1 rows of %2 texts</source>
        <translation>un tableau de %1 lignes de %2 textes</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot create the folder %1 for the recovery of unsaved work.</source>
        <translation>Impossible de créer le dossier %1 pour la récupération du travail non enregistré.</translation>
    </message>
    <message>
        <source>Cannot lock the recovery file %1.</source>
        <translation>Impossible de verrouiller le fichier de récupération %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
</context>
<context>
    <name>ScatterMarkerSearch</name>
    <message>
        <source>The search area lies outside the picture.</source>
        <translation>La zone de recherche est en dehors de l&apos;image.</translation>
    </message>
    <message>
        <source>The starting point lies outside the search area.</source>
        <translation>Le point de départ est en dehors de la zone de recherche.</translation>
    </message>
    <message>
        <source>No marker of the chosen colour was found at the point clicked.</source>
        <translation>Aucun marqueur de la couleur choisie n&apos;a été trouvé au point cliqué.</translation>
    </message>
    <message>
        <source>The chosen colour fills an area there, not a marker: choose the marker&apos;s colour or a smaller tolerance.</source>
        <translation>La couleur choisie remplit là une surface, pas un marqueur : choisissez la couleur du marqueur ou une tolérance plus petite.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The three reference points lie on one line on the picture. Pick three points that are not in a line.</source>
        <translation>Les trois points de référence sont alignés sur l&apos;image. Choisissez trois points qui ne sont pas alignés.</translation>
    </message>
    <message>
        <source>Calibration Error</source>
        <translation>Erreur d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Axis Angle = </source>
        <translation>Angle des axes = </translation>
    </message>
    <message>
        <source>Edit Reference Points</source>
        <translation>Modifier les points de référence</translation>
    </message>
    <message>
        <source>Change Plot Type</source>
        <translation>Changer le type de graphique</translation>
    </message>
    <message>
        <source>Pick Reference Point %1</source>
        <translation>Placer le point de référence %1</translation>
    </message>
    <message>
        <source>Take Back Reference Point %1</source>
        <translation>Retirer le point de référence %1</translation>
    </message>
    <message>
        <source>Type Reference Value</source>
        <translation>Saisir une valeur de référence</translation>
    </message>
    <message>
        <source>Cancel Reference Edits</source>
        <translation>Annuler les modifications des points de référence</translation>
    </message>
    <message>
        <source>Reset Reference Points</source>
        <translation>Réinitialiser les points de référence</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Add Point %1</source>
        <translation>Ajouter le point %1</translation>
    </message>
    <message>
        <source>Take Back Extraction</source>
        <translation>Retirer l&apos;extraction</translation>
    </message>
    <message>
        <source>Take Back Point %1</source>
        <translation>Retirer le point %1</translation>
    </message>
    <message>
        <source>Clear Data Table</source>
        <translation>Vider le tableau de données</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>This image must 1st be calibrated!</source>
        <translation>Cette image doit d&apos;abord être étalonnée !</translation>
    </message>
    <message>
        <source>The extracted points do not fit: the table holds at most %1 rows</source>
        <translation>Les points extraits ne tiennent pas : le tableau contient au plus %1 lignes</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Point(s)</source>
        <translation>
            <numerusform>Extraire %n point</numerusform>
            <numerusform>Extraire %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Courbe %1</translation>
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
        <translation>Le tableau de données n’a pas de place pour une autre courbe.</translation>
    </message>
    <message>
        <source>Add Curve</source>
        <translation>Ajouter une courbe</translation>
    </message>
    <message>
        <source>A curve needs a name.</source>
        <translation>Une courbe doit avoir un nom.</translation>
    </message>
    <message>
        <source>A curve&apos;s name cannot hold tabs or line breaks.</source>
        <translation>Le nom d’une courbe ne peut pas contenir de tabulations ni de sauts de ligne.</translation>
    </message>
    <message>
        <source>There is already a curve named &quot;%1&quot;.</source>
        <translation>Il existe déjà une courbe nommée « %1 ».</translation>
    </message>
    <message>
        <source>Rename Curve</source>
        <translation>Renommer la courbe</translation>
    </message>
    <message>
        <source>Change Curve Colour</source>
        <translation>Changer la couleur de la courbe</translation>
    </message>
    <message>
        <source>Delete Curve</source>
        <translation>Supprimer la courbe</translation>
    </message>
    <message>
        <source>The data table of this project has no room for the points of its curves.</source>
        <translation>Le tableau de données de ce projet n’a pas de place pour les points de ses courbes.</translation>
    </message>
    <message>
        <source>A calibration file keeps linear, semi-log and log-log plots only: it cannot hold a Log X calibration. Save the project to keep it.</source>
        <translation>Un fichier d’étalonnage ne garde que les graphiques linéaires, semi-logarithmiques et log-log : il ne peut pas contenir un étalonnage à X logarithmique. Enregistrez le projet pour le conserver.</translation>
    </message>
    <message>
        <source>A calibration file holds three reference points; the four axis points cannot give them yet. %1</source>
        <translation>Un fichier d’étalonnage contient trois points de référence ; les quatre points d’axe ne permettent pas encore de les calculer. %1</translation>
    </message>
    <message>
        <source>Calibrate by Four Axis Points</source>
        <translation>Étalonner par quatre points d’axe</translation>
    </message>
    <message>
        <source>Calibrate by Three Points</source>
        <translation>Étalonner par trois points</translation>
    </message>
    <message>
        <source>Pick Axis Point %1</source>
        <translation>Placer le point d’axe %1</translation>
    </message>
    <message>
        <source>Take Back Axis Point %1</source>
        <translation>Retirer le point d’axe %1</translation>
    </message>
    <message>
        <source>Type Axis Value</source>
        <translation>Saisir une valeur d’axe</translation>
    </message>
    <message>
        <source>Find Axes</source>
        <translation>Trouver les axes</translation>
    </message>
</context>
<context>
    <name>TickLabelOcr</name>
    <message>
        <source>The OCR engine could not load its English language data. Install the package tesseract-ocr-eng.</source>
        <translation>Le moteur de reconnaissance de texte n’a pas pu charger ses données de langue anglaise. Installez le paquet tesseract-ocr-eng.</translation>
    </message>
    <message>
        <source>Find Axes cannot read labels: the OCR module of Kurvex is not installed (%1).</source>
        <translation>« Trouver les axes » ne peut pas lire les graduations : le module de reconnaissance de texte de Kurvex n’est pas installé (%1).</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <comment>restoring left work</comment>
        <translation>&amp;Abandonner</translation>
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
