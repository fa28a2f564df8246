<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>CTipoFill</name>
    <message>
        <source>Pieno</source>
        <translation>Solid</translation>
    </message>
</context>
<context>
    <name>CSerialize</name>
    <message>
        <source>l'immagine di %1 × %2 pixel non si può scrivere</source>
        <translation>the picture of %1 × %2 pixels cannot be written</translation>
    </message>
    <message>
        <source>gli elementi sono annidati più di %1 livelli, oltre quanti la lettura ne accetta</source>
        <translation>its elements are nested more than %1 levels deep, past what reading accepts</translation>
    </message>
    <message>
        <source>gli elementi sarebbero annidati più di %1 livelli, oltre quanti un documento ne rilegge</source>
        <translation>the elements would be nested more than %1 levels deep, past what a document reads back</translation>
    </message>
    <message>
        <source>piano</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>oggetto</source>
        <translation>object</translation>
    </message>
    <message>
        <source>immagine</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>segmento</source>
        <translation>segment</translation>
    </message>
    <message>
        <source>etichetta</source>
        <translation>label</translation>
    </message>
    <message>
        <source>maniglia</source>
        <translation>grip</translation>
    </message>
    <message>
        <source>poligono</source>
        <translation>polygon</translation>
    </message>
    <message>
        <source>cerchio</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>arco</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>settore</source>
        <translation>sector</translation>
    </message>
    <message>
        <source>poligono esteso</source>
        <translation>extended polygon</translation>
    </message>
    <message>
        <source>testo</source>
        <translation>text</translation>
    </message>
    <message>
        <source>quota</source>
        <translation>dimension</translation>
    </message>
    <message>
        <source>marcatore</source>
        <translation>marker</translation>
    </message>
    <message>
        <source>punto di aggancio</source>
        <translation>snap point</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>rettangolo</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>scala</source>
        <translation>stairs</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>mesh</translation>
    </message>
    <message>
        <source>immagine di impaginazione</source>
        <translation>layout picture</translation>
    </message>
    <message>
        <source>maniglia della camera</source>
        <translation>camera grip</translation>
    </message>
    <message>
        <source>piani di ritaglio della camera</source>
        <translation>camera clipping planes</translation>
    </message>
    <message>
        <source>luce</source>
        <translation>light</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>porta o finestra</source>
        <translation>door or window</translation>
    </message>
    <message>
        <source>punto 3D</source>
        <translation>3D point</translation>
    </message>
    <message>
        <source>blocco DWG/DXF</source>
        <translation>DWG/DXF block</translation>
    </message>
    <message>
        <source>maniglia DWG/DXF</source>
        <translation>DWG/DXF grip</translation>
    </message>
    <message>
        <source>infisso</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>nuvola di punti</source>
        <translation>point cloud</translation>
    </message>
    <message>
        <source>Il documento contiene un elemento «%1» (tipo %2) che questa versione non sa leggere: la lettura è stata interrotta.</source>
        <translation>The document contains a “%1” element (kind %2) that this version cannot read: reading was stopped.</translation>
    </message>
    <message>
        <source>Il documento contiene le impostazioni predefinite dell'elemento «%1», che questa versione non sa ancora leggere: la lettura è stata interrotta.</source>
        <translation>The document contains the default settings of the “%1” element, which this version cannot read yet: reading was stopped.</translation>
    </message>
    <message>
        <source>Il documento annida gli elementi più di %1 livelli: la lettura è stata interrotta.</source>
        <translation>The document nests its elements more than %1 levels deep: reading was stopped.</translation>
    </message>
    <message>
        <source>Il documento contiene un elemento «%1» con coordinate o misure non valide: la lettura è stata interrotta.</source>
        <translation>The document contains a “%1” element with invalid coordinates or sizes: reading was stopped.</translation>
    </message>
    <message>
        <source>Il documento contiene il riempimento «%1» con misure non valide: la lettura è stata interrotta.</source>
        <translation>The document contains the fill “%1” with invalid sizes: reading was stopped.</translation>
    </message>
    <message>
        <source>Il documento contiene misure non valide in «%1»: la lettura è stata interrotta.</source>
        <translation>The document contains invalid sizes in “%1”: reading was stopped.</translation>
    </message>
    <message>
        <source>area di lavoro</source>
        <translation>work area</translation>
    </message>
    <message>
        <source>scala naturale</source>
        <translation>natural scale</translation>
    </message>
    <message>
        <source>distanze di duplicazione</source>
        <translation>duplication offsets</translation>
    </message>
    <message>
        <source>vista</source>
        <translation>view</translation>
    </message>
    <message>
        <source>penna</source>
        <translation>pen</translation>
    </message>
    <message>
        <source>carattere</source>
        <translation>font</translation>
    </message>
    <message>
        <source>riempimento</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>Aggiorno menu</source>
        <translation>Updating menus</translation>
    </message>
    <message>
        <source>Leggo Stratigrafia</source>
        <translation>Reading stratigraphies</translation>
    </message>
    <message>
        <source>Aggiorno i piani</source>
        <translation>Updating floors</translation>
    </message>
    <message>
        <source>Lettura terminata</source>
        <translation>Reading finished</translation>
    </message>
    <message>
        <source>Non è un file di Velto.Cad!</source>
        <translation>This is not a Velto.Cad file!</translation>
    </message>
    <message>
        <source>Il file è stato salvato da una versione successiva di Velto.Cad, è impossibile caricarlo.</source>
        <translation>The file was saved by a later version of Velto.Cad and cannot be loaded.</translation>
    </message>
    <message>
        <source>Impossibile salvare il documento "%1": %2</source>
        <translation>Cannot save the document "%1": %2</translation>
    </message>
    <message>
        <source>errore di scrittura</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>Leggo materiali</source>
        <translation>Reading materials</translation>
    </message>
    <message>
        <source>Leggo gli spessori</source>
        <translation>Reading line thicknesses</translation>
    </message>
    <message>
        <source>Leggo Default</source>
        <translation>Reading defaults</translation>
    </message>
    <message>
        <source>Leggo Riempimenti</source>
        <translation>Reading fills</translation>
    </message>
    <message>
        <source>Leggo Piano:%1 di %2</source>
        <translation>Reading floor:%1 of %2</translation>
    </message>
    <message>
        <source>Leggo Impaginazione</source>
        <translation>Reading print layouts</translation>
    </message>
    <message>
        <source>Leggo parametri stampa</source>
        <translation>Reading print settings</translation>
    </message>
    <message>
        <source>Il documento "%1" è danneggiato o incompleto: la lettura è stata interrotta.</source>
        <translation>The document "%1" is damaged or incomplete: reading was stopped.</translation>
    </message>
    <message>
        <source>Il documento contiene un elemento di tipo %1 che questa versione non sa leggere: la lettura è stata interrotta.</source>
        <translation>The document contains an element of type %1 that this version cannot read: reading was stopped.</translation>
    </message>
    <message>
        <source>Impossibile salvare il file "%1": %2</source>
        <translation>Cannot save the file "%1": %2</translation>
    </message>
    <message>
        <source>Il file "%1" è danneggiato o incompleto: non è stato letto.</source>
        <translation>The file "%1" is damaged or incomplete: it was not read.</translation>
    </message>
    <message>
        <source>Impossibile aprire il file "%1": %2</source>
        <translation>Cannot open the file "%1": %2</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>è una cartella, non un file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>non si hanno i permessi per leggerlo</source>
        <translation>you are not allowed to read it</translation>
    </message>
</context>
<context>
    <name>CTipiElementi</name>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Ellisse-Cerchio</source>
        <translation>Ellipse-Circle</translation>
    </message>
    <message>
        <source>Luce</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>oggetto</source>
        <translation>object</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Stair</translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Quota     : </source>
        <translation>Level     : </translation>
    </message>
    <message>
        <source>Dislivello: </source>
        <translation>Rise      : </translation>
    </message>
    <message>
        <source>Trascina: scala (Maiuscolo: in proporzione); Ctrl: ruota sul centro; Alt o Ctrl+Alt: ruota sull&apos;angolo opposto</source>
        <translation>Drag: scale (Shift: in proportion); Ctrl: turn about the centre; Alt or Ctrl+Alt: turn about the opposite corner</translation>
    </message>
    <message>
        <source>multipla</source>
        <translation>multiple</translation>
    </message>
</context>
<context>
    <name>CTipoLucRec</name>
    <message>
        <source>Il blocco contiene un elemento di tipo %1 che questa versione non sa leggere: la lettura del blocco è stata interrotta.</source>
        <translation>The block contains an element of type %1 that this version cannot read: reading of the block has been stopped.</translation>
    </message>
</context>
<context>
    <name>CTipoAperturaRec</name>
    <message>
        <source>Apertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>creaInfisso</name>
    <message>
        <source>L'infisso deve avere almeno un'anta e una fila di vetri.</source>
        <translation>The frame needs at least one leaf and one row of panes.</translation>
    </message>
    <message>
        <source>La larghezza dell'apertura deve essere maggiore di zero.</source>
        <translation>The opening's width must be greater than zero.</translation>
    </message>
    <message>
        <source>La freccia dell'arco deve essere maggiore di zero.</source>
        <translation>The arch's rise must be greater than zero.</translation>
    </message>
    <message>
        <source>I profili dell'infisso non entrano nell'apertura.</source>
        <translation>The frame's sections do not fit in the opening.</translation>
    </message>
</context>
<context>
    <name>CTipoArcoRec</name>
    <message>
        <source>Arco</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Ang.Iniz.: </source>
        <translation>Start ang.: </translation>
    </message>
    <message>
        <source>Ang.Fin. : </source>
        <translation>End ang.  : </translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>CTipoLuceRec</name>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>CTipoMurRec</name>
    <message>
        <source>Muro</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Suddivisione eccessivamente distante da estremo!</source>
        <translation>Split too far from the end!</translation>
    </message>
    <message>
        <source>Giunzione non eseguita: il muro incontra un'apertura</source>
        <translation>Join not made: the wall meets an opening</translation>
    </message>
    <message>
        <source>Intersezione non valida</source>
        <translation>Invalid intersection</translation>
    </message>
    <message>
        <source>E' stato raggiunto il numero max di muri coincidenti</source>
        <translation>The maximum number of coincident walls has been reached</translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation>Stratigraphy</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Un'apertura a cavallo del taglio è stata spostata per intero in uno dei due muri.</source>
        <translation>An opening across the cut has been moved wholly into one of the two walls.</translation>
    </message>
    <message>
        <source>Un'apertura a cavallo del taglio non entra in nessuno dei due muri: è stata eliminata.</source>
        <translation>An opening across the cut fits in neither wall: it has been removed.</translation>
    </message>
    <message>
        <source>Taglia muro</source>
        <translation>Cut wall</translation>
    </message>
</context>
<context>
    <name>CTipoQuoteRec</name>
    <message>
        <source>Quota</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>CTipoSegRec</name>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>CTipoEllisseRec</name>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
</context>
<context>
    <name>CTipoSolSpezRec</name>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Lunghezza: </source>
        <translation>Length: </translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation>Stratigraphy</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>CTipoMeshRec</name>
    <message>
        <source>Errore: mesh irregolare</source>
        <translation>Error: irregular mesh</translation>
    </message>
    <message>
        <source>Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non l'attraversa completamente!</source>
        <translation>The triangle mesh cannot be cut: the cutting segment does not cross it completely!</translation>
    </message>
</context>
<context>
    <name>CTipoStratigrafia</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CTipoTxtRec</name>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>DialogAperturaDocumento</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sto aprendo un progetto .....</source>
        <translation>Opening a project .....</translation>
    </message>
</context>
<context>
    <name>DialogImportazioneXYZ</name>
    <message>
        <source>Formato Importazione XYZ</source>
        <translation>XYZ Import Format</translation>
    </message>
    <message>
        <source>Colonna 1</source>
        <translation>Column 1</translation>
    </message>
    <message>
        <source>Colonna 2</source>
        <translation>Column 2</translation>
    </message>
    <message>
        <source>Colonna 3</source>
        <translation>Column 3</translation>
    </message>
    <message>
        <source>Colonna 4</source>
        <translation>Column 4</translation>
    </message>
    <message>
        <source>Colonna 5</source>
        <translation>Column 5</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Separatore</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Unità di misura</source>
        <translation>Unit of measure</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Separatore </source>
        <translation>Separator </translation>
    </message>
    <message>
        <source>Impossibile salvare il formato XYZ in %1</source>
        <translation>The XYZ format could not be saved in %1</translation>
    </message>
</context>
<context>
    <name>DialogInformazioni</name>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Cerchi e ellissi</source>
        <translation>Circles and ellipses</translation>
    </message>
    <message>
        <source>Archi</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Poligoni</source>
        <translation>Polygons</translation>
    </message>
    <message>
        <source>Testi</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Muri</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Porte</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>Finestre</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Solai</source>
        <translation>Slabs</translation>
    </message>
    <message>
        <source>Tetti</source>
        <translation>Roofs</translation>
    </message>
    <message>
        <source>Parallelepipedi</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Piramidi</source>
        <translation>Pyramids</translation>
    </message>
    <message>
        <source>Cilindri</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>Coni</source>
        <translation>Cones</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Meshes</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>DWG-DXF</source>
        <translation>DWG-DXF</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Nuvole Punti</source>
        <translation>Point Clouds</translation>
    </message>
    <message>
        <source>Disegno</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Floor</translation>
    </message>
</context>
<context>
    <name>DialogSceltaAngolo</name>
    <message>
        <source>Angolo Tecnigrafo</source>
        <translation>Drafting Angle</translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Non Posso archiviare la lista degli angoli di tracciamento</source>
        <translation>Cannot save the list of drafting angles</translation>
    </message>
</context>
<context>
    <name>DialogParametriSecchiello</name>
    <message>
        <source>Preferenze Secchiello</source>
        <translation>Paint Bucket Preferences</translation>
    </message>
    <message>
        <source>Operatività</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Singolo click con raggio d'inclusione</source>
        <translation>Single click with inclusion radius</translation>
    </message>
    <message>
        <source>Rettangolo d'inclusione</source>
        <translation>Inclusion rectangle</translation>
    </message>
    <message>
        <source>Entrambi</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Genera poligono su muri alti</source>
        <translation>Make a polygon on high walls</translation>
    </message>
    <message>
        <source>Genera solaio su muri alti</source>
        <translation>Make a slab on high walls</translation>
    </message>
</context>
<context>
    <name>DialogSelezioneParametrica</name>
    <message>
        <source>Selezione parametrica</source>
        <translation>Parametric Selection</translation>
    </message>
    <message>
        <source>Selezione in base ai parametri impostati</source>
        <translation>Selection by the parameters set</translation>
    </message>
    <message>
        <source>Ricerca elemento -  codice</source>
        <translation>Element search -  code</translation>
    </message>
    <message>
        <source>Cerca linee</source>
        <translation>Find lines</translation>
    </message>
    <message>
        <source>Cerca poligoni, solai e tetti</source>
        <translation>Find polygons, slabs and roofs</translation>
    </message>
    <message>
        <source>Cerca cerchi e ellissi</source>
        <translation>Find circles and ellipses</translation>
    </message>
    <message>
        <source>Cerca archi</source>
        <translation>Find arcs</translation>
    </message>
    <message>
        <source>Cerca rettangoli</source>
        <translation>Find rectangles</translation>
    </message>
    <message>
        <source>Cerca marker e punti di attacco</source>
        <translation>Find markers and attachment points</translation>
    </message>
    <message>
        <source>Cerca muri</source>
        <translation>Find walls</translation>
    </message>
    <message>
        <source>Cerca scale</source>
        <translation>Find stairs</translation>
    </message>
    <message>
        <source>Cerca porte e finestre</source>
        <translation>Find doors and windows</translation>
    </message>
    <message>
        <source>Cerca mesh</source>
        <translation>Find meshes</translation>
    </message>
    <message>
        <source>Cerca oggetti</source>
        <translation>Find objects</translation>
    </message>
    <message>
        <source>Cerca immagini</source>
        <translation>Find pictures</translation>
    </message>
    <message>
        <source>Tutti</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ricerca testo</source>
        <translation>Text search</translation>
    </message>
    <message>
        <source>Cerca testi</source>
        <translation>Find texts</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Ricerca geometria</source>
        <translation>Geometry search</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>tipo di linea</source>
        <translation>line type</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Riempimento</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Scegli riempimento</source>
        <translation>Choose fill</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Scegli il colore</source>
        <translation>Choose the colour</translation>
    </message>
    <message>
        <source>Tolleranza sulla rucerca del colore</source>
        <translation>Tolerance of the colour search</translation>
    </message>
    <message>
        <source>Altro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Elementi bloccati</source>
        <translation>Locked elements</translation>
    </message>
    <message>
        <source>Zoom su elementi sezionati</source>
        <translation>Zoom on selected elements</translation>
    </message>
    <message>
        <source>Nuova selezione</source>
        <translation>New selection</translation>
    </message>
    <message>
        <source>Esegui una nuova selezione</source>
        <translation>Make a new selection</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Aggiungi alla selezione corrente</source>
        <translation>Add to the current selection</translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>   Click per interrompere</source>
        <translation>   Click to skip</translation>
    </message>
</context>
<context>
    <name>DialogReadWriteDxfDwg</name>
    <message>
        <source>Lettura/scrittura DXF/DWG</source>
        <translation>DXF/DWG read/write</translation>
    </message>
    <message>
        <source>Importazione </source>
        <translation>Import </translation>
    </message>
    <message>
        <source>name file</source>
        <translation>file name</translation>
    </message>
</context>
<context>
    <name>DialogDxfDwgOptions</name>
    <message>
        <source>DXF-DWG</source>
        <translation>DXF-DWG</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>type</translation>
    </message>
    <message>
        <source>Versione:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Layer:xx</source>
        <translation>Layers:xx</translation>
    </message>
    <message>
        <source>Layer totali:%1</source>
        <translation>Total layers:%1</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Unità di misura:</source>
        <translation>Unit of measure:</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>immagini</source>
        <translation>images</translation>
    </message>
    <message>
        <source>Porta dentro il foglio</source>
        <translation>Bring inside the sheet</translation>
    </message>
</context>
<context>
    <name>DialogInterpretaDWG</name>
    <message>
        <source>Importazione DWG-DXF</source>
        <translation>DWG-DXF import</translation>
    </message>
    <message>
        <source>Sto importando il file</source>
        <translation>Importing the file</translation>
    </message>
</context>
<context>
    <name>DialogScegliSeparaDWG</name>
    <message>
        <source>Separa DWG-DXF</source>
        <translation>Split DWG-DXF</translation>
    </message>
    <message>
        <source>Come separare</source>
        <translation>How to split</translation>
    </message>
    <message>
        <source>Sul piano attuale</source>
        <translation>On the current floor</translation>
    </message>
    <message>
        <source>Separa in piani diversi</source>
        <translation>Split into separate floors</translation>
    </message>
</context>
<context>
    <name>Dumpers</name>
    <message>
        <source>Non importati: %1</source>
        <translation>Not imported: %1</translation>
    </message>
    <message>
        <source>Blocchi inseriti in se stessi, non ripetuti: %1</source>
        <translation>Blocks inserted in themselves, not repeated: %1</translation>
    </message>
    <message>
        <source>Blocchi fermati dopo %1 entità</source>
        <translation>Blocks stopped after %1 entities</translation>
    </message>
    <message>
        <source>solido 3D</source>
        <translation>3D solid</translation>
    </message>
    <message>
        <source>solidi 3D</source>
        <translation>3D solids</translation>
    </message>
    <message>
        <source>regione</source>
        <translation>region</translation>
    </message>
    <message>
        <source>regioni</source>
        <translation>regions</translation>
    </message>
    <message>
        <source>entità proxy</source>
        <translation>proxy entity</translation>
    </message>
    <message>
        <source>inserimento multiplo</source>
        <translation>multiple insert</translation>
    </message>
    <message>
        <source>inserimenti multipli</source>
        <translation>multiple inserts</translation>
    </message>
    <message>
        <source>quota radiale</source>
        <translation>radial dimension</translation>
    </message>
    <message>
        <source>quote radiali</source>
        <translation>radial dimensions</translation>
    </message>
    <message>
        <source>quota diametrale</source>
        <translation>diameter dimension</translation>
    </message>
    <message>
        <source>quote diametrali</source>
        <translation>diameter dimensions</translation>
    </message>
    <message>
        <source>quota angolare</source>
        <translation>angular dimension</translation>
    </message>
    <message>
        <source>quote angolari</source>
        <translation>angular dimensions</translation>
    </message>
    <message>
        <source>quota di lunghezza d&apos;arco</source>
        <translation>arc length dimension</translation>
    </message>
    <message>
        <source>quote di lunghezza d&apos;arco</source>
        <translation>arc length dimensions</translation>
    </message>
    <message>
        <source>quota coordinata</source>
        <translation>ordinate dimension</translation>
    </message>
    <message>
        <source>quote coordinate</source>
        <translation>ordinate dimensions</translation>
    </message>
    <message>
        <source>linea di richiamo</source>
        <translation>leader</translation>
    </message>
    <message>
        <source>linee di richiamo</source>
        <translation>leaders</translation>
    </message>
    <message>
        <source>multilinea</source>
        <translation>multiline</translation>
    </message>
    <message>
        <source>multilinee</source>
        <translation>multilines</translation>
    </message>
    <message>
        <source>linea di costruzione</source>
        <translation>construction line</translation>
    </message>
    <message>
        <source>linee di costruzione</source>
        <translation>construction lines</translation>
    </message>
    <message>
        <source>semiretta</source>
        <translation>ray</translation>
    </message>
    <message>
        <source>semirette</source>
        <translation>rays</translation>
    </message>
    <message>
        <source>corpo</source>
        <translation>body</translation>
    </message>
    <message>
        <source>corpi</source>
        <translation>bodies</translation>
    </message>
    <message>
        <source>mesh di suddivisione</source>
        <translation>subdivision mesh</translation>
    </message>
    <message>
        <source>traccia</source>
        <translation>trace</translation>
    </message>
    <message>
        <source>tracce</source>
        <translation>traces</translation>
    </message>
    <message>
        <source>forma</source>
        <translation>shape</translation>
    </message>
    <message>
        <source>forme</source>
        <translation>shapes</translation>
    </message>
    <message>
        <source>copertura</source>
        <translation>wipeout</translation>
    </message>
    <message>
        <source>coperture</source>
        <translation>wipeouts</translation>
    </message>
    <message>
        <source>tolleranza</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>tolleranze</source>
        <translation>tolerances</translation>
    </message>
    <message>
        <source>tabella</source>
        <translation>table</translation>
    </message>
    <message>
        <source>tabelle</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>oggetto OLE</source>
        <translation>OLE object</translation>
    </message>
    <message>
        <source>oggetti OLE</source>
        <translation>OLE objects</translation>
    </message>
    <message>
        <source>elica</source>
        <translation>helix</translation>
    </message>
    <message>
        <source>eliche</source>
        <translation>helices</translation>
    </message>
    <message>
        <source>multidirettrice</source>
        <translation>multileader</translation>
    </message>
    <message>
        <source>multidirettrici</source>
        <translation>multileaders</translation>
    </message>
    <message>
        <source>PDF sottoposto</source>
        <translation>PDF underlay</translation>
    </message>
    <message>
        <source>PDF sottoposti</source>
        <translation>PDF underlays</translation>
    </message>
    <message>
        <source>poligono multiplo</source>
        <translation>multi-polygon</translation>
    </message>
    <message>
        <source>poligoni multipli</source>
        <translation>multi-polygons</translation>
    </message>
    <message>
        <source>superficie estrusa</source>
        <translation>extruded surface</translation>
    </message>
    <message>
        <source>superfici estruse</source>
        <translation>extruded surfaces</translation>
    </message>
    <message numerus="yes">
        <source>%n entità %1</source>
        <translation>
            <numerusform>%n %1 entity</numerusform>
            <numerusform>%n %1 entities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entità di tipo sconosciuto</source>
        <translation>
            <numerusform>%n entity of an unknown kind</numerusform>
            <numerusform>%n entities of an unknown kind</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OdDbRasterImage_Dumper</name>
    <message>
        <source>L&apos;immagine %1 non è stata trovata</source>
        <translation>The image %1 was not found</translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation>Shall I look for it elsewhere?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>CostoImportazione</name>
    <message>
        <source>Il disegno si espande in %1 entità, che occuperebbero circa %2 di memoria: questo computer ne ha libera circa %3.</source>
        <translation>The drawing expands into %1 entities, which would take about %2 of memory: this computer has about %3 free.</translation>
    </message>
    <message>
        <source>Importarlo può rallentare il computer finché non è finito. Lo importo comunque?</source>
        <translation>Importing it may slow the computer down until it is done. Import it anyway?</translation>
    </message>
    <message>
        <source>Il disegno si espande in %1 entità, che occuperebbero circa %2 di memoria, più di quanta questo computer ne abbia (%3): il disegno non è stato importato</source>
        <translation>The drawing expands into %1 entities, which would take about %2 of memory, more than this computer has (%3): the drawing was not imported</translation>
    </message>
</context>
<context>
    <name>DbDumper</name>
    <message>
        <source>Elementi non importati perché fuori misura: %1</source>
        <translation>Elements not imported because they are out of range: %1</translation>
    </message>
    <message>
        <source>Calcoli finali</source>
        <translation>Final calculations</translation>
    </message>
    <message>
        <source>Aggiustamenti finali:%1/%2</source>
        <translation>Final adjustments:%1/%2</translation>
    </message>
    <message>
        <source>Layout importato privo di elementi</source>
        <translation>The imported layout has no elements</translation>
    </message>
    <message>
        <source>Calcolo la posizione</source>
        <translation>Computing the position</translation>
    </message>
    <message>
        <source>Importazione terminata</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>Entity:%1/%2</source>
        <translation>Entity:%1/%2</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Ricostruisco elementi: %1 di %2</source>
        <translation>Rebuilding elements: %1 of %2</translation>
    </message>
    <message>
        <source>Layer:%1 di %2</source>
        <translation>Layer:%1 of %2</translation>
    </message>
    <message>
        <source>Crea Oggetto:%1</source>
        <translation>Create object:%1</translation>
    </message>
</context>
<context>
    <name>ImportaDxfDwg</name>
    <message>
        <source>&quot;%1&quot; non è stato letto: questa versione legge solo file DXF; salvalo come DXF e importa quello</source>
        <translation>&quot;%1&quot; was not read: this version reads DXF files only; save it as DXF and import that</translation>
    </message>
    <message>
        <source>Apri documento DXF-DWG-DWF</source>
        <translation>Open DXF-DWG-DWF document</translation>
    </message>
    <message>
        <source>File CAD (*.dxf *.dwg *.dwf);;Tutti i file (*)</source>
        <translation>CAD files (*.dxf *.dwg *.dwf);;All files (*)</translation>
    </message>
    <message>
        <source>Kit di disegno di VeltoCad</source>
        <translation>VeltoCad drawing kit</translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation>Dxf/Dwg Error:%1</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown Error</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Impossibile raggruppare in oggetto: %1.</source>
        <translation>Cannot group into an object: %1.</translation>
    </message>
    <message>
        <source>La vista 3D non è avviata</source>
        <translation>The 3D view has not started</translation>
    </message>
    <message>
        <source>Seleziona un elemento visibile nella vista 3D</source>
        <translation>Select an element shown in the 3D view</translation>
    </message>
    <message>
        <source>Seleziona un infisso da staccare</source>
        <translation>Select a frame to detach</translation>
    </message>
    <message>
        <source>Separa DWG-DXF</source>
        <translation>Split DWG-DXF</translation>
    </message>
    <message>
        <source>Devi selezionare una sola immagine</source>
        <translation>Select one picture only</translation>
    </message>
    <message>
        <source>L'elemento selezionato non è un'immagine</source>
        <translation>The selected element is not a picture</translation>
    </message>
    <message>
        <source>Seleziona un'immagine</source>
        <translation>Select a picture</translation>
    </message>
    <message>
        <source>Devi selezionare un'immagine</source>
        <translation>Select a picture first</translation>
    </message>
    <message>
        <source>Esporta come</source>
        <translation>Export as</translation>
    </message>
    <message>
        <source>File vuoto</source>
        <translation>No file</translation>
    </message>
    <message>
        <source>File non aperto</source>
        <translation>File not opened</translation>
    </message>
    <message>
        <source>Impossibile salvare l'immagine %1</source>
        <translation>Cannot save the picture %1</translation>
    </message>
    <message>
        <source>Non è stato inserito il testo</source>
        <translation>No text was entered</translation>
    </message>
    <message>
        <source>Elaborazione dell'immagine in corso...</source>
        <translation>Processing the picture...</translation>
    </message>
    <message>
        <source>La risposta del servizio non contiene un'immagine.</source>
        <translation>The service's answer holds no picture.</translation>
    </message>
    <message>
        <source>La scala è troppo grande per il foglio scelto!</source>
        <translation>The scale is too large for the chosen sheet!</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>L'immagine %1 di %2 x %3 pixel è troppo grande</source>
        <translation>The image %1 of %2 x %3 pixels is too large</translation>
    </message>
    <message>
        <source>La texture %1 non è stata trovato</source>
        <translation>The texture %1 was not found</translation>
    </message>
    <message>
        <source>No, mai</source>
        <translation>No, never</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Manca il nome della vista</source>
        <translation>The view has no name</translation>
    </message>
    <message>
        <source>Esporta Modello</source>
        <translation>Export Model</translation>
    </message>
    <message>
        <source>Esporta  Modello 3D</source>
        <translation>Export  3D Model</translation>
    </message>
    <message>
        <source>Esport modello 3D Obj (*.obj)</source>
        <translation>Export 3D model Obj (*.obj)</translation>
    </message>
    <message>
        <source>Apri IFC</source>
        <translation>Open IFC</translation>
    </message>
    <message>
        <source>Apri cloud</source>
        <translation>Open cloud</translation>
    </message>
    <message>
        <source>(*.txt *.pts *.cldc *.las *.laz);;Tutti i file (*)</source>
        <translation>(*.txt *.pts *.cldc *.las *.laz);;All files (*)</translation>
    </message>
    <message>
        <source>Impostazioni finali...</source>
        <translation>Final settings...</translation>
    </message>
    <message>
        <source>Impossibile aprire i file:</source>
        <translation>These files could not be opened:</translation>
    </message>
    <message>
        <source>Non sono file di una nuvola salvata (.cldc), non letti:</source>
        <translation>Not files of a saved cloud (.cldc), not read:</translation>
    </message>
    <message>
        <source>Seleziona una luce direzionale</source>
        <translation>Select a directional light</translation>
    </message>
    <message>
        <source>La luce non è direzionale. Seleziona una luce direzionale</source>
        <translation>The light is not directional. Select a directional light</translation>
    </message>
    <message>
        <source>Immagine troppo grande: riduci la risoluzione</source>
        <translation>Picture too large: lower the resolution</translation>
    </message>
    <message>
        <source>Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!</source>
        <translation>A segment must be selected to be used as the section axis!</translation>
    </message>
    <message>
        <source>Unisci gruppi selezionati</source>
        <translation>Merge selected groups</translation>
    </message>
    <message>
        <source>Devono esserci almeno due gruppi da unire
</source>
        <translation>There must be at least two groups to merge
</translation>
    </message>
    <message>
        <source>Devono esserci almeno due gruppi selezionati da unire
</source>
        <translation>At least two groups to merge must be selected
</translation>
    </message>
    <message>
        <source>Non puoi cancellare l&apos;ultimo gruppo 
</source>
        <translation>You cannot delete the last group 
</translation>
    </message>
    <message>
        <source>Devi selezionare almeno un gruppo 
</source>
        <translation>You must select at least one group 
</translation>
    </message>
    <message>
        <source>Se prosegui le modifiche effettuate saranno definitive e l&apos;operazione non è modificabile.
Vuoi continuare?</source>
        <translation>If you go on the changes made will be final and the operation cannot be changed.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Non puoi creare una nuova nuvola con l&apos;ultimo gruppo 
</source>
        <translation>You cannot make a new cloud with the last group 
</translation>
    </message>
</context>
<context>
    <name>DialogStiramentoParametrico</name>
    <message>
        <source>Parametri Stiramento piano attivo</source>
        <translation>Active floor stretch parameters</translation>
    </message>
    <message>
        <source>Sinistra:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Destra:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Alto:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Basso</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Simmetrico</source>
        <translation>Symmetric</translation>
    </message>
    <message>
        <source>Muri, Porte e Finestre solo se
Verticale o Orizzontale</source>
        <translation>Walls, Doors and Windows only if
Vertical or Horizontal</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Punti Aggancio</source>
        <translation>Snap Points</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Parametri Stiramento Piano</source>
        <translation>Floor stretch parameters</translation>
    </message>
    <message>
        <source>Parametri Stiramento Oggetto</source>
        <translation>Object stretch parameters</translation>
    </message>
</context>
<context>
    <name>DialogVeltoCadAbout2</name>
    <message>
        <source>Velto.Cad</source>
        <translation>Velto.Cad</translation>
    </message>
    <message>
        <source>BIM progettazione architettonica</source>
        <translation>BIM architectural design</translation>
    </message>
    <message>
        <source>Velto.Cad è realizzato con Qt, OGRE, Clipper e Poppler.
Grazie a chi sviluppa questi progetti liberi.</source>
        <translation>Velto.Cad is built with Qt, OGRE, Clipper and Poppler.
Thanks to everyone who develops these free projects.</translation>
    </message>
</context>
<context>
    <name>GraphicsView</name>
    <message>
        <source>Scala 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scegli...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Devi selezionare un solo elemento grafico</source>
        <translation>Select a single graphic element</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>File</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Senza Nome</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Il documento </source>
        <translation>The document </translation>
    </message>
    <message>
        <source> è stato modificato.</source>
        <translation> has been modified.</translation>
    </message>
    <message>
        <source>Vuoi salvarlo?</source>
        <translation>Do you want to save it?</translation>
    </message>
    <message>
        <source>Testi</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Stili</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Barrato</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Sfondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Allineamento</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centrato</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Obliquo</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Sottile</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Extra Light</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Semi-grassetto</source>
        <translation>Semi-bold</translation>
    </message>
    <message>
        <source>Grassetto-extra</source>
        <translation>Extra bold</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Ultra condensato</source>
        <translation>Ultra condensed</translation>
    </message>
    <message>
        <source>Extra condensato</source>
        <translation>Extra condensed</translation>
    </message>
    <message>
        <source>Condensato</source>
        <translation>Condensed</translation>
    </message>
    <message>
        <source>Semi condensato</source>
        <translation>Semi condensed</translation>
    </message>
    <message>
        <source>Semi espanso</source>
        <translation>Semi expanded</translation>
    </message>
    <message>
        <source>Espanso</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>Extra espanso</source>
        <translation>Extra expanded</translation>
    </message>
    <message>
        <source>Ultra espanso</source>
        <translation>Ultra expanded</translation>
    </message>
    <message>
        <source>Modifica dimensioni</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Altri parametri</source>
        <translation>More parameters</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Numero di punti: </source>
        <translation>Point count: </translation>
    </message>
    <message>
        <source>Numero di punti:</source>
        <translation>Number of points:</translation>
    </message>
    <message>
        <source>Visibile in 3D</source>
        <translation>Visible in 3D</translation>
    </message>
    <message>
        <source>Mostra i punti sopra il piano di sezione</source>
        <translation>Show the points above the section plane</translation>
    </message>
    <message>
        <source>Vedi sopra</source>
        <translation>Show above</translation>
    </message>
    <message>
        <source>Mostra i punti sotto il piano di sezione</source>
        <translation>Show the points below the section plane</translation>
    </message>
    <message>
        <source>Vedi sotto</source>
        <translation>Show below</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Rotations</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Ruota attorno all'asse X</source>
        <translation>Rotate about the X axis</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Ruota attorno all'asse Y</source>
        <translation>Rotate about the Y axis</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Ruota attorno all'asse Z</source>
        <translation>Rotate about the Z axis</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Quota della nuvola di punti</source>
        <translation>Level of the point cloud</translation>
    </message>
    <message>
        <source>Quota sezione</source>
        <translation>Section level</translation>
    </message>
    <message>
        <source>Quota di sezionamento</source>
        <translation>Section plane level</translation>
    </message>
    <message>
        <source>Sul piano</source>
        <translation>On the floor</translation>
    </message>
    <message>
        <source>Assoluta</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Spessore sezione</source>
        <translation>Section thickness</translation>
    </message>
    <message>
        <source>Spessore dei punti per la sezione</source>
        <translation>Thickness of the points taken for the section</translation>
    </message>
    <message>
        <source>Vedi sezione</source>
        <translation>Show section</translation>
    </message>
    <message>
        <source>Colore in 3D</source>
        <translation>Colour in 3D</translation>
    </message>
    <message>
        <source>Colore del piano di sezionamento in 3D</source>
        <translation>Colour of the section plane in 3D</translation>
    </message>
    <message>
        <source>Colore in pianta</source>
        <translation>Colour in plan</translation>
    </message>
    <message>
        <source>Colore della sezione in pianta</source>
        <translation>Colour of the section in plan</translation>
    </message>
    <message>
        <source>Dimensione punti</source>
        <translation>Point size</translation>
    </message>
    <message>
        <source>Visibilità</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Piano attuale</source>
        <translation>Current floor</translation>
    </message>
    <message>
        <source>Genera</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Crea un oggetto con i punti della sezione</source>
        <translation>Create an object from the points of the section</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Genera poligoni dalla nuvola selezionata</source>
        <translation>Generate polygons from the selected cloud</translation>
    </message>
    <message>
        <source>Genera un'immagine dalla nuvola selezionata</source>
        <translation>Generate an image from the selected cloud</translation>
    </message>
    <message>
        <source>\</source>
        <translation>\</translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Lunghezza e angolo</source>
        <translation>Length and angle</translation>
    </message>
    <message>
        <source>Estremo 1</source>
        <translation>End 1</translation>
    </message>
    <message>
        <source>Estremo 2</source>
        <translation>End 2</translation>
    </message>
    <message>
        <source>Entrambi</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Terminatore</source>
        <translation>Terminator</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>nomecarattere</source>
        <translation>fontname</translation>
    </message>
    <message>
        <source>size</source>
        <translation>size</translation>
    </message>
    <message>
        <source>Arrotondamento</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Dimensione marker</source>
        <translation>Marker size</translation>
    </message>
    <message>
        <source>Distanza testo</source>
        <translation>Text distance</translation>
    </message>
    <message>
        <source>Fondo opaco</source>
        <translation>Opaque background</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>Poligono chiuso</source>
        <translation>Closed polygon</translation>
    </message>
    <message>
        <source>Chiuso</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Poligono aperto</source>
        <translation>Open polygon</translation>
    </message>
    <message>
        <source>Aperto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arrotonda</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Bordi visibili</source>
        <translation>Visible edges</translation>
    </message>
    <message>
        <source>Sfondo opaco</source>
        <translation>Opaque background</translation>
    </message>
    <message>
        <source>DOCFA</source>
        <translation>DOCFA</translation>
    </message>
    <message>
        <source>Visualizza poligoni</source>
        <translation>Show polygons</translation>
    </message>
    <message>
        <source>Tipologia</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>None</translation>
    </message>
    <message>
        <source>A1-Vani principali</source>
        <translation>A1-Main rooms</translation>
    </message>
    <message>
        <source>A2-Vani accessori diretti</source>
        <translation>A2-Direct service rooms</translation>
    </message>
    <message>
        <source>B -Vani acessori Indiretti comunicanti</source>
        <translation>B -Indirect service rooms, connected</translation>
    </message>
    <message>
        <source>C-Vani Acessori Indiretti NON comunicanti</source>
        <translation>C-Indirect service rooms NOT connected</translation>
    </message>
    <message>
        <source>D-Balconi, terrazzi o simili comunicanti</source>
        <translation>D-Balconies, terraces or similar, connected</translation>
    </message>
    <message>
        <source>E-Balconi, terrazzi o simili NON comunicanti</source>
        <translation>E-Balconies, terraces or similar NOT connected</translation>
    </message>
    <message>
        <source>F-Aree scoperte o assimilabili</source>
        <translation>F-Open areas or similar</translation>
    </message>
    <message>
        <source>G-Superfici non rilevanti ai fini catastali </source>
        <translation>G-Areas not relevant to the cadastre </translation>
    </message>
    <message>
        <source>Scorri</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Fianchi</source>
        <translation>Sides</translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Bevel</translation>
    </message>
    <message>
        <source>Pendenza</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Complanarità</source>
        <translation>Coplanarity</translation>
    </message>
    <message>
        <source>Numero vertici:</source>
        <translation>Number of vertices:</translation>
    </message>
    <message>
        <source>Rigenera misure</source>
        <translation>Regenerate measures</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Dati</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reticolo visibile</source>
        <translation>Visible grid</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Smussa bordi</source>
        <translation>Bevel edges</translation>
    </message>
    <message>
        <source>Tipo di mappatura</source>
        <translation>Mapping type</translation>
    </message>
    <message>
        <source>Lungo Z</source>
        <translation>Along Z</translation>
    </message>
    <message>
        <source>Lungo X</source>
        <translation>Along X</translation>
    </message>
    <message>
        <source>Lungo Y</source>
        <translation>Along Y</translation>
    </message>
    <message>
        <source>Tracciamento</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Numero colonne</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>Numero righe</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cono</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Raggi</source>
        <translation>Radii</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Collegati</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Bordo visibile</source>
        <translation>Visible edge</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Archi</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Arco aperto</source>
        <translation>Open arc</translation>
    </message>
    <message>
        <source>Settore di cerchio</source>
        <translation>Circle sector</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>0123</source>
        <translation>0123</translation>
    </message>
    <message>
        <source>A1-Vani principali </source>
        <translation>A1-Main rooms </translation>
    </message>
    <message>
        <source>B-Vani accessori indiretti comunicanti</source>
        <translation>B-Indirect service rooms, connected</translation>
    </message>
    <message>
        <source>C-Vani accessori indiretti NON comunicanti</source>
        <translation>C-Indirect service rooms NOT connected</translation>
    </message>
    <message>
        <source>D-Balconi, terrazzi e simili comunicanti</source>
        <translation>D-Balconies, terraces and similar, connected</translation>
    </message>
    <message>
        <source>E-Balconi, terrazzi e simili NON comunicanti</source>
        <translation>E-Balconies, terraces and similar NOT connected</translation>
    </message>
    <message>
        <source>G-Superfici non rilevanti ai fini catastali</source>
        <translation>G-Areas not relevant to the cadastre</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Stairs</translation>
    </message>
    <message>
        <source>Geometria</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation>Start level</translation>
    </message>
    <message>
        <source>Pedata</source>
        <translation>Tread</translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation>Number of treads</translation>
    </message>
    <message>
        <source>Pedate visibili</source>
        <translation>Visible treads</translation>
    </message>
    <message>
        <source>Dislivello</source>
        <translation>Total rise</translation>
    </message>
    <message>
        <source>Alzata</source>
        <translation>Riser</translation>
    </message>
    <message>
        <source>Spessore soletta</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Pianerottolo iniz.</source>
        <translation>Start landing</translation>
    </message>
    <message>
        <source>Senza ventaglio</source>
        <translation>No winders</translation>
    </message>
    <message>
        <source>Ventaglio a sinistra</source>
        <translation>Winders on the left</translation>
    </message>
    <message>
        <source>Ventaglio a destra</source>
        <translation>Winders on the right</translation>
    </message>
    <message>
        <source>Pianerottolo fine</source>
        <translation>End landing</translation>
    </message>
    <message>
        <source>Mostra freccia</source>
        <translation>Show arrow</translation>
    </message>
    <message>
        <source>Viste 3D</source>
        <translation>3D views</translation>
    </message>
    <message>
        <source>Spessore pedate</source>
        <translation>Tread thickness</translation>
    </message>
    <message>
        <source>Aggetto pedate</source>
        <translation>Tread nosing</translation>
    </message>
    <message>
        <source>Mostra struttura</source>
        <translation>Show structure</translation>
    </message>
    <message>
        <source>Pedate</source>
        <translation>Treads</translation>
    </message>
    <message>
        <source>Alzate</source>
        <translation>Risers</translation>
    </message>
    <message>
        <source>Faccia inferiore</source>
        <translation>Underside</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Risoluzione dpi</source>
        <translation>Resolution dpi</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>COlore della trasparenza</source>
        <translation>Transparency colour</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Tolleranza</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Tolleranza del colore rispetto a quello scelto</source>
        <translation>Colour tolerance around the chosen colour</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation>Make transparent</translation>
    </message>
    <message>
        <source>Ricampiona</source>
        <translation>Resample</translation>
    </message>
    <message>
        <source>Modifica luminosità e contrasto dell'immagine selezionata</source>
        <translation>Change the brightness and contrast of the selected picture</translation>
    </message>
    <message>
        <source>Luminosità - Contrasto</source>
        <translation>Brightness - Contrast</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>b</source>
        <translation>w</translation>
    </message>
    <message>
        <source>base</source>
        <translation>width</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>lunghezza</source>
        <translation>length</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>altezza</source>
        <translation>height</translation>
    </message>
    <message>
        <source>Proporzione</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>quota</source>
        <translation>level</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>New Item</translation>
    </message>
    <message>
        <source>Modifica materiale</source>
        <translation>Edit material</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Visione in pianta</source>
        <translation>Plan view</translation>
    </message>
    <message>
        <source>Vedi la camera</source>
        <translation>Show the camera</translation>
    </message>
    <message>
        <source>Vedi punto di vista e punto osservato</source>
        <translation>Show viewpoint and target</translation>
    </message>
    <message>
        <source>Punto di vista</source>
        <translation>Viewpoint</translation>
    </message>
    <message>
        <source>Punto osservato</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Distanza di taglio</source>
        <translation>Clipping distance</translation>
    </message>
    <message>
        <source>Distanza minima</source>
        <translation>Near distance</translation>
    </message>
    <message>
        <source>Distanza massima</source>
        <translation>Far distance</translation>
    </message>
    <message>
        <source>Prospettiva</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Angolo di campo</source>
        <translation>Field angle</translation>
    </message>
    <message>
        <source>Assonometria</source>
        <translation>Axonometric</translation>
    </message>
    <message>
        <source>Ampiezza di campo</source>
        <translation>Field width</translation>
    </message>
    <message>
        <source>Colore di sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Vettoriale</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Gestione viste</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Fronte</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Autocentra</source>
        <translation>Auto-centre</translation>
    </message>
    <message>
        <source>Nome vista</source>
        <translation>View name</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Luce Ambiente</source>
        <translation>Ambient Light</translation>
    </message>
    <message>
        <source>Muri</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>(Selezione)</source>
        <translation>(Selection)</translation>
    </message>
    <message>
        <source>Tracc.:</source>
        <translation>Trace:</translation>
    </message>
    <message>
        <source>Spessore bordi:</source>
        <translation>Edge thickness:</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Spessore:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation>Build-up</translation>
    </message>
    <message>
        <source>Interno a destra</source>
        <translation>Inside on the right</translation>
    </message>
    <message>
        <source>Interno a sinistra</source>
        <translation>Inside on the left</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Quota sul piano:</source>
        <translation>Level above floor:</translation>
    </message>
    <message>
        <source>Dist . Max aggancio:</source>
        <translation>Max snap dist.:</translation>
    </message>
    <message>
        <source>Dist. Max intersezione:</source>
        <translation>Max intersection dist.:</translation>
    </message>
    <message>
        <source>Forza Fusione</source>
        <translation>Force Merge</translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Se selezionato copia sull'estremo 2 i valori modificati neòl'estremo 1</source>
        <translation>When checked, values changed for end 1 are copied to end 2</translation>
    </message>
    <message>
        <source>Copia su estr. 2</source>
        <translation>Copy to end 2</translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Openings:</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Finestra</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Soglia-davanzale:</source>
        <translation>Threshold-sill:</translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation>Placing</translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Distanza Fissa</source>
        <translation>Fixed Distance</translation>
    </message>
    <message>
        <source>Distanza e larghezza</source>
        <translation>Distance and width</translation>
    </message>
    <message>
        <source>Centrato + larghezza</source>
        <translation>Centred + width</translation>
    </message>
    <message>
        <source>Centrato + distanza</source>
        <translation>Centred + distance</translation>
    </message>
    <message>
        <source>Distanza</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Tipo(in pianta):</source>
        <translation>Type (in plan):</translation>
    </message>
    <message>
        <source>Senza mazzette</source>
        <translation>No jambs</translation>
    </message>
    <message>
        <source>Mazzette rette</source>
        <translation>Square jambs</translation>
    </message>
    <message>
        <source>Mazzette Oblique</source>
        <translation>Splayed Jambs</translation>
    </message>
    <message>
        <source>Nicchia retta</source>
        <translation>Square niche</translation>
    </message>
    <message>
        <source>Nicchia obliqua</source>
        <translation>Splayed niche</translation>
    </message>
    <message>
        <source>Invisibile</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Semplificate</source>
        <translation>Simplified</translation>
    </message>
    <message>
        <source>Mazzette:</source>
        <translation>Jambs:</translation>
    </message>
    <message>
        <source>Inverti est/int</source>
        <translation>Swap out/in</translation>
    </message>
    <message>
        <source>Inverte l'esterno e l'interno delle aperture selezionate</source>
        <translation>Swaps the outside and inside of the selected openings</translation>
    </message>
    <message>
        <source>Geometria (modello 3D)</source>
        <translation>Geometry (3D model)</translation>
    </message>
    <message>
        <source>Rettangolare</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Arco semicircolare</source>
        <translation>Semicircular arch</translation>
    </message>
    <message>
        <source>Centro ribassato</source>
        <translation>Flattened centre</translation>
    </message>
    <message>
        <source>Arco Ribassato</source>
        <translation>Segmental Arch</translation>
    </message>
    <message>
        <source>Circolare</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Ovale</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Freccia:</source>
        <translation>Rise:</translation>
    </message>
    <message>
        <source>Parametrico</source>
        <translation>Parametric</translation>
    </message>
    <message>
        <source>Introduce un infisso in modo parametrico</source>
        <translation>Inserts a parametric frame</translation>
    </message>
    <message>
        <source>Applica infisso</source>
        <translation>Apply frame</translation>
    </message>
    <message>
        <source>Applica infissi. Adatta un oggetto all'apertura</source>
        <translation>Apply frames. Fits an object to the opening</translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Visibilità del vetro</source>
        <translation>Visibility of the glass</translation>
    </message>
    <message>
        <source>Visibile  </source>
        <translation>Visible  </translation>
    </message>
    <message>
        <source>Materiale del vetro o di un pannello</source>
        <translation>Material of the glass or of a panel</translation>
    </message>
    <message>
        <source>Infisso</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Materiale del telaio dell'infisso&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Material of the frame&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stacca infisso</source>
        <translation>Detach frame</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Puntiforme</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Direzionale</source>
        <translation>Directional</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Accesa</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Intensità</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>Direzione della luce</source>
        <translation>Direction of the light</translation>
    </message>
    <message>
        <source>Direzione</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Angolo della luce spot</source>
        <translation>Angle of the spot light</translation>
    </message>
    <message>
        <source>Angoli spot</source>
        <translation>Spot angles</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>Esterno</source>
        <translation>Outer</translation>
    </message>
    <message>
        <source>Attenuazione</source>
        <translation>Attenuation</translation>
    </message>
    <message>
        <source>Costante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Quadratica</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Luce solare</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>Crea luce</source>
        <translation>Create light</translation>
    </message>
    <message>
        <source>Animazione</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Simbolo</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Asterisco</source>
        <translation>Asterisk</translation>
    </message>
    <message>
        <source>Triangolo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Croce</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Attacco</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Quota solaio</source>
        <translation>Slab level</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Mostra altezza</source>
        <translation>Show height</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Altro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classe IFC</source>
        <translation>IFC class</translation>
    </message>
    <message>
        <source>Muro Standard/ IfcWallStandardCasel</source>
        <translation>Standard wall/ IfcWallStandardCase</translation>
    </message>
    <message>
        <source>Solaio/ IfcSlab</source>
        <translation>Slab/ IfcSlab</translation>
    </message>
    <message>
        <source>Tetto/IfcRoof</source>
        <translation>Roof/IfcRoof</translation>
    </message>
    <message>
        <source>Scala/IfcStair</source>
        <translation>Stair/IfcStair</translation>
    </message>
    <message>
        <source>Porta/IfcDoor</source>
        <translation>Door/IfcDoor</translation>
    </message>
    <message>
        <source>Finestra/ IfcWindow</source>
        <translation>Window/ IfcWindow</translation>
    </message>
    <message>
        <source>Colonna/ IfcColumn</source>
        <translation>Column/ IfcColumn</translation>
    </message>
    <message>
        <source>Trave/IfcBeam</source>
        <translation>Beam/IfcBeam</translation>
    </message>
    <message>
        <source>Rivestimento/ IfcCovering</source>
        <translation>Covering/ IfcCovering</translation>
    </message>
    <message>
        <source>Pavimento / IfcFooting</source>
        <translation>Footing / IfcFooting</translation>
    </message>
    <message>
        <source>Palo/ IfcPile</source>
        <translation>Pile/ IfcPile</translation>
    </message>
    <message>
        <source>Rampa / IfcRamp</source>
        <translation>Ramp / IfcRamp</translation>
    </message>
    <message>
        <source>Lampada / IfcLightFixture</source>
        <translation>Lamp / IfcLightFixture</translation>
    </message>
    <message>
        <source>Vetrata/ IfcCurtainWall</source>
        <translation>Curtain wall/ IfcCurtainWall</translation>
    </message>
    <message>
        <source>Componente Intermedio Edificio / IfcBuildingElementProxy</source>
        <translation>Building element proxy / IfcBuildingElementProxy</translation>
    </message>
    <message>
        <source>Terminale-flusso/ IfcFlowTerminal</source>
        <translation>Flow terminal/ IfcFlowTerminal</translation>
    </message>
    <message>
        <source>Mobile-arredo/ IfcFurnishingElement</source>
        <translation>Furniture/ IfcFurnishingElement</translation>
    </message>
    <message>
        <source>Griglia / IfcGrid</source>
        <translation>Grid / IfcGrid</translation>
    </message>
    <message>
        <source>Membro/ IfcMember</source>
        <translation>Member/ IfcMember</translation>
    </message>
    <message>
        <source>Ringhiera/ IfcRailing</source>
        <translation>Railing/ IfcRailing</translation>
    </message>
    <message>
        <source>Sanitario/ IfcSanitaryTerminalType</source>
        <translation>Sanitary fixture/ IfcSanitaryTerminalType</translation>
    </message>
    <message>
        <source>Lotto/ IfcSite</source>
        <translation>Site/ IfcSite</translation>
    </message>
    <message>
        <source>Vano/ IfcSpace</source>
        <translation>Room/ IfcSpace</translation>
    </message>
    <message>
        <source>Stufa/ IfcSpaceHeaterType</source>
        <translation>Heater/ IfcSpaceHeaterType</translation>
    </message>
    <message>
        <source>Muro/ IfcWall</source>
        <translation>Wall/ IfcWall</translation>
    </message>
    <message>
        <source>Tipo di computazione</source>
        <translation>Computation kind</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Una superficie</source>
        <translation>One surface</translation>
    </message>
    <message>
        <source>Superficie impronta</source>
        <translation>Footprint area</translation>
    </message>
    <message>
        <source>Superficie inferiore</source>
        <translation>Bottom surface</translation>
    </message>
    <message>
        <source>Superficie superiore</source>
        <translation>Top surface</translation>
    </message>
    <message>
        <source>Due superfici</source>
        <translation>Two surfaces</translation>
    </message>
    <message>
        <source>Superfiie fianchi</source>
        <translation>Side surfaces</translation>
    </message>
    <message>
        <source>Superficie totale</source>
        <translation>Total surface</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Invisibile in stampa</source>
        <translation>Not printed</translation>
    </message>
    <message>
        <source>Gruppi Cloud</source>
        <translation>Cloud Groups</translation>
    </message>
    <message>
        <source>Gestione gruppi nuvole di punti</source>
        <translation>Point cloud groups</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Gruppo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tutti visibili</source>
        <translation>All visible</translation>
    </message>
    <message>
        <source>Tutti invisibili</source>
        <translation>All invisible</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Unisce i gruppi selezionati in un nuovo gruppo. L'operazione non è annullabile</source>
        <translation>Merges the selected groups into a new group. This cannot be undone</translation>
    </message>
    <message>
        <source>Unisci gruppi selezionai</source>
        <translation>Merge selected groups</translation>
    </message>
    <message>
        <source>Nuova nuvola di punti</source>
        <translation>New point cloud</translation>
    </message>
    <message>
        <source>Cancella definitivamente i gruppi selezionati. L'operazione non è annullabile</source>
        <translation>Deletes the selected groups for good. This cannot be undone</translation>
    </message>
    <message>
        <source>Cancella gruppi selezionati</source>
        <translation>Delete selected groups</translation>
    </message>
    <message>
        <source>DWG-DXF-PDF</source>
        <translation>DWG-DXF-PDF</translation>
    </message>
    <message>
        <source>Abilita la visualizzazione nella vista 3d</source>
        <translation>Show in the 3D view</translation>
    </message>
    <message>
        <source>Gestione layer</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Separa</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Piani diversi</source>
        <translation>Separate floors</translation>
    </message>
    <message>
        <source>Inserimento e modifiche misure</source>
        <translation>Entering and editing measurements</translation>
    </message>
    <message>
        <source>Coordinate assolute</source>
        <translation>Absolute coordinates</translation>
    </message>
    <message>
        <source>Assolute</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Coordinata X</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>Coordinata Y</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>Coordinata Z</source>
        <translation>Z coordinate</translation>
    </message>
    <message>
        <source>Conferma modifica coordinate</source>
        <translation>Confirm coordinate change</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Abilita modifica X</source>
        <translation>Enable X change</translation>
    </message>
    <message>
        <source>Abilita modifica Z</source>
        <translation>Enable Z change</translation>
    </message>
    <message>
        <source>Abilita modifica Y</source>
        <translation>Enable Y change</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Coordinate relative</source>
        <translation>Relative coordinates</translation>
    </message>
    <message>
        <source>Differenza X</source>
        <translation>X difference</translation>
    </message>
    <message>
        <source>Differenza Y</source>
        <translation>Y difference</translation>
    </message>
    <message>
        <source>Differenza Z</source>
        <translation>Z difference</translation>
    </message>
    <message>
        <source>Conferema misure inserite</source>
        <translation>Confirm the entered measurements</translation>
    </message>
    <message>
        <source>Modifica differenza Z</source>
        <translation>Change Z difference</translation>
    </message>
    <message>
        <source>dZ</source>
        <translation>dZ</translation>
    </message>
    <message>
        <source>Modifica differenza Y</source>
        <translation>Change Y difference</translation>
    </message>
    <message>
        <source>dY</source>
        <translation>dY</translation>
    </message>
    <message>
        <source>Modifica differenza X</source>
        <translation>Change X difference</translation>
    </message>
    <message>
        <source>dX</source>
        <translation>dX</translation>
    </message>
    <message>
        <source>Polari</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>Distanza e angolo</source>
        <translation>Distance and angle</translation>
    </message>
    <message>
        <source>Ang.</source>
        <translation>Ang.</translation>
    </message>
    <message>
        <source>Lungh.</source>
        <translation>Len.</translation>
    </message>
    <message>
        <source>Conferma lunghezza e angolo</source>
        <translation>Confirm length and angle</translation>
    </message>
    <message>
        <source>Attributi elementi</source>
        <translation>Element attributes</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Colori preferiti</source>
        <translation>Favourite colours</translation>
    </message>
    <message>
        <source>Tipo di linea</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Spessore delle linee</source>
        <translation>Line thickness</translation>
    </message>
    <message>
        <source>Colore delle linee</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aree</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Colore delle aree</source>
        <translation>Area colour</translation>
    </message>
    <message>
        <source>Scelta del riempimento</source>
        <translation>Choose the fill</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Menù dei materiali</source>
        <translation>Materials menu</translation>
    </message>
    <message>
        <source>Tabella dei materiali</source>
        <translation>Materials table</translation>
    </message>
    <message>
        <source>Nessuna texture</source>
        <translation>No texture</translation>
    </message>
    <message>
        <source>Trasparenza degli elementi</source>
        <translation>Element transparency</translation>
    </message>
    <message>
        <source>Rotazione elementi selezionati</source>
        <translation>Rotate selected elements</translation>
    </message>
    <message>
        <source>Angolo di tracciamento</source>
        <translation>Drafting angle</translation>
    </message>
    <message>
        <source>Aggancio sui vertici</source>
        <translation>Snap to vertices</translation>
    </message>
    <message>
        <source>Aggancio su assi e bordi</source>
        <translation>Snap to axes and edges</translation>
    </message>
    <message>
        <source>Aggancio su centro</source>
        <translation>Snap to centre</translation>
    </message>
    <message>
        <source>Aggancio su intersezioni</source>
        <translation>Snap to intersections</translation>
    </message>
    <message>
        <source>Aggancio su griglia</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Aggancio tangente</source>
        <translation>Tangent snap</translation>
    </message>
    <message>
        <source>Trova ortigonalità su partenza</source>
        <translation>Track orthogonality from the start point</translation>
    </message>
    <message>
        <source>Orto</source>
        <translation>Ortho</translation>
    </message>
    <message>
        <source>Trova parallelismo</source>
        <translation>Track parallelism</translation>
    </message>
    <message>
        <source>Paral</source>
        <translation>Paral</translation>
    </message>
    <message>
        <source>Aggancio ortogonale a linee e bordi</source>
        <translation>Perpendicular snap to lines and edges</translation>
    </message>
    <message>
        <source>Ruota 90 antiorario</source>
        <translation>Rotate 90 anticlockwise</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Ruota 90 orario</source>
        <translation>Rotate 90 clockwise</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Inverti orizzontale</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>&lt;|&gt;</source>
        <translation>&lt;|&gt;</translation>
    </message>
    <message>
        <source>Inverti verticale</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Sblocca gli elementi selezionati</source>
        <translation>Unlock the selected elements</translation>
    </message>
    <message>
        <source>Blocca gli elementi selezionati</source>
        <translation>Lock the selected elements</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Apri recenti</source>
        <translation>Open recent</translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Elabora con offset</source>
        <translation>Transform with offset</translation>
    </message>
    <message>
        <source>Piani</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Esporta piano attivo</source>
        <translation>Export active floor</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Tracciamento curve</source>
        <translation>Curve drawing</translation>
    </message>
    <message>
        <source>Tipo di arco</source>
        <translation>Arc type</translation>
    </message>
    <message>
        <source>Rettangolo di selezione</source>
        <translation>Selection rectangle</translation>
    </message>
    <message>
        <source>Tipo selezione estesa</source>
        <translation>Extended selection type</translation>
    </message>
    <message>
        <source>Elabora</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Intero Disegno</source>
        <translation>Whole Drawing</translation>
    </message>
    <message>
        <source>Fissa Origine</source>
        <translation>Set Origin</translation>
    </message>
    <message>
        <source>Trasla Origine</source>
        <translation>Move Origin</translation>
    </message>
    <message>
        <source>Allinea</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Generazioni automatiche</source>
        <translation>Automatic generation</translation>
    </message>
    <message>
        <source>Ritaglia</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Compatta-Congiungi</source>
        <translation>Compact-Join</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Modella</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Modo Selezione</source>
        <translation>Selection mode</translation>
    </message>
    <message>
        <source>Modo Disegno</source>
        <translation>Drawing mode</translation>
    </message>
    <message>
        <source>Poligoni, curve, solai e tetti</source>
        <translation>Polygons, curves, slabs and roofs</translation>
    </message>
    <message>
        <source>Cerchi, ellissi, cilindri, e coni </source>
        <translation>Circles, ellipses, cylinders, and cones </translation>
    </message>
    <message>
        <source>Archi o Settori</source>
        <translation>Arcs or Sectors</translation>
    </message>
    <message>
        <source>Introduzione marker e punti di attacco</source>
        <translation>Insert markers and snap points</translation>
    </message>
    <message>
        <source>Rettangoli, parallelepipedi e piramidi</source>
        <translation>Rectangles,  boxes and pyramids</translation>
    </message>
    <message>
        <source>porte e finestre</source>
        <translation>doors and windows</translation>
    </message>
    <message>
        <source>Camera 3D</source>
        <translation>3D camera</translation>
    </message>
    <message>
        <source>Gestione importazioni DWG, DXF e PDF</source>
        <translation>Manage DWG, DXF and PDF imports</translation>
    </message>
    <message>
        <source>DWG</source>
        <translation>DWG</translation>
    </message>
    <message>
        <source>Nuvola di punti</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>Piano superiore</source>
        <translation>Upper floor</translation>
    </message>
    <message>
        <source>Piano inferiore</source>
        <translation>Lower floor</translation>
    </message>
    <message>
        <source>Piano corrente</source>
        <translation>Current floor</translation>
    </message>
    <message>
        <source>Piano 1</source>
        <translation>Floor 1</translation>
    </message>
    <message>
        <source>Introduzione in linea</source>
        <translation>Insert on one line</translation>
    </message>
    <message>
        <source>Introduzione in un rettangolo</source>
        <translation>Insert in a rectangle</translation>
    </message>
    <message>
        <source>Tracciamento orizzontale o verticale</source>
        <translation>Horizontal or vertical tracing</translation>
    </message>
    <message>
        <source>Tracciamento libero</source>
        <translation>Free tracing</translation>
    </message>
    <message>
        <source>Tracciamento come tecnigrafo</source>
        <translation>Drafting-machine tracing</translation>
    </message>
    <message>
        <source>Cerchio con raggio</source>
        <translation>Circle by radius</translation>
    </message>
    <message>
        <source>Cerchio per tre punti</source>
        <translation>Circle through three points</translation>
    </message>
    <message>
        <source>Ellisse con raggio</source>
        <translation>Ellipse by radius</translation>
    </message>
    <message>
        <source>Ellisse incluso in rettangolo</source>
        <translation>Ellipse inscribed in a rectangle</translation>
    </message>
    <message>
        <source>Arco per tre punti</source>
        <translation>Arc through three points</translation>
    </message>
    <message>
        <source>Arco con raggio</source>
        <translation>Arc by radius</translation>
    </message>
    <message>
        <source>Quote automatiche orizzontali o verticali</source>
        <translation>Automatic horizontal or vertical dimensions</translation>
    </message>
    <message>
        <source>Quote orizzontali</source>
        <translation>Horizontal dimensions</translation>
    </message>
    <message>
        <source>Quote verticali</source>
        <translation>Vertical dimensions</translation>
    </message>
    <message>
        <source>Quote in base al tecnigrafo</source>
        <translation>Dimensions at the drafting-machine angle</translation>
    </message>
    <message>
        <source>Quote parallele punti estremi</source>
        <translation>Dimensions parallel to the end points</translation>
    </message>
    <message>
        <source>Poligono per punti</source>
        <translation>Polygon by points</translation>
    </message>
    <message>
        <source>Mano libera</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Disegna diagonale</source>
        <translation>Draw diagonal</translation>
    </message>
    <message>
        <source>Larghezza variabile</source>
        <translation>Variable width</translation>
    </message>
    <message>
        <source>Larghezza fissa</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Trimesh</source>
        <translation>Trimesh</translation>
    </message>
    <message>
        <source>Inserimento manuale</source>
        <translation>Manual insertion</translation>
    </message>
    <message>
        <source>Inserimento distanza fissa dal primo estremo del muro</source>
        <translation>Insertion at a fixed distance from the first end of the wall</translation>
    </message>
    <message>
        <source>Inserimento larghezza fissa</source>
        <translation>Fixed-width insertion</translation>
    </message>
    <message>
        <source>Inserimento distanza estremo muro e larghezza fissa</source>
        <translation>Insertion at a distance from the wall end with fixed width</translation>
    </message>
    <message>
        <source>Inserimento centrato sul muro</source>
        <translation>Insertion centred on the wall</translation>
    </message>
    <message>
        <source>Inserimento centrato sul muro e larghezza fissa</source>
        <translation>Insertion centred on the wall with fixed width</translation>
    </message>
    <message>
        <source>Congiungi e taglia</source>
        <translation>Join and trim</translation>
    </message>
    <message>
        <source>Congiungi e taglia elimina spezzoni</source>
        <translation>Join and trim, delete leftover pieces</translation>
    </message>
    <message>
        <source>Raccordo circolare</source>
        <translation>Circular fillet</translation>
    </message>
    <message>
        <source>Raccordo circolare con raggio dato</source>
        <translation>Circular fillet with given radius</translation>
    </message>
    <message>
        <source>Stiramento parametrico</source>
        <translation>Parametric stretch</translation>
    </message>
    <message>
        <source>Adegua i segmenti su allineamento</source>
        <translation>Extend segments to an alignment</translation>
    </message>
    <message>
        <source>Suddivisione con punti aggancio</source>
        <translation>Divide with snap points</translation>
    </message>
    <message>
        <source>Suddividi in porzioni</source>
        <translation>Divide into portions</translation>
    </message>
    <message>
        <source>Riempie con poligoni o solai</source>
        <translation>Fill with polygons or slabs</translation>
    </message>
    <message>
        <source>Congiungi linee e spezzate</source>
        <translation>Join lines and polylines</translation>
    </message>
    <message>
        <source>unisci</source>
        <translation>join</translation>
    </message>
    <message>
        <source>Taglia elementi sottostanti</source>
        <translation>Cut underlying elements</translation>
    </message>
    <message>
        <source>Genera muri su selezione</source>
        <translation>Generate walls on selection</translation>
    </message>
    <message>
        <source>Muri sotto falda</source>
        <translation>Walls under roof pitch</translation>
    </message>
    <message>
        <source>Muri sopra falda</source>
        <translation>Walls over roof pitch</translation>
    </message>
    <message>
        <source>Gestione nuvola di punti</source>
        <translation>Point cloud management</translation>
    </message>
    <message>
        <source>Crea immagine da cloud</source>
        <translation>Create image from cloud</translation>
    </message>
    <message>
        <source>Raggruppa selezione in oggetto</source>
        <translation>Group selection into object</translation>
    </message>
    <message>
        <source>Separa oggetti selezionati</source>
        <translation>Separate selected objects</translation>
    </message>
    <message>
        <source>VIste predefinite</source>
        <translation>Predefined views</translation>
    </message>
    <message>
        <source>Tipo di rendering</source>
        <translation>Rendering type</translation>
    </message>
    <message>
        <source>Angolo o ampiezza di campo</source>
        <translation>Field angle or width</translation>
    </message>
    <message>
        <source>Piano di sezionamento</source>
        <translation>Section plane</translation>
    </message>
    <message>
        <source>Ruota camera attorno a punto osservato</source>
        <translation>Rotate camera around the observed point</translation>
    </message>
    <message>
        <source>Copia immagine sul piano corrente</source>
        <translation>Copy image to the current floor</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Salva l'immagne</source>
        <translation>Save the image</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cambia un materiale con un altro in tutto il progetto</source>
        <translation>Replace one material with another in the whole project</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>Rigenera il modello 3D</source>
        <translation>Rebuild the 3D model</translation>
    </message>
    <message>
        <source>Apre la finestra del rendering avanzato</source>
        <translation>Opens the advanced rendering window</translation>
    </message>
    <message>
        <source>Seleziona elementi 3D</source>
        <translation>Select 3D elements</translation>
    </message>
    <message>
        <source>Tipo di navigazione orbitale attorno al modello</source>
        <translation>Orbit navigation around the model</translation>
    </message>
    <message>
        <source>Orbitale</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>Tipo di navigazione soggettiva all'interno del progetto</source>
        <translation>First-person navigation inside the project</translation>
    </message>
    <message>
        <source>Soggettiva</source>
        <translation>First person</translation>
    </message>
    <message>
        <source>Tipo di rendering vettoriale</source>
        <translation>Vector rendering type</translation>
    </message>
    <message>
        <source>Fil di ferro</source>
        <translation>Wireframe</translation>
    </message>
    <message>
        <source>Facce nascoste</source>
        <translation>Hidden faces</translation>
    </message>
    <message>
        <source>Facce unificate</source>
        <translation>Merged faces</translation>
    </message>
    <message>
        <source>Genera rendering vettoriale</source>
        <translation>Generate vector rendering</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Sezione con linea selezionata</source>
        <translation>Section along the selected line</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Scelta tra sezione e sezione e prospetto</source>
        <translation>Choose between section, and section and elevation</translation>
    </message>
    <message>
        <source>Sez/Prosp.</source>
        <translation>Sect./Elev.</translation>
    </message>
    <message>
        <source>Solo Sez.</source>
        <translation>Section only</translation>
    </message>
    <message>
        <source>Copia sul piano attuale il disegno vettoriale o ibrido</source>
        <translation>Copy the vector or hybrid drawing to the current floor</translation>
    </message>
    <message>
        <source>Ibrida</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Opzioni </source>
        <translation>Options </translation>
    </message>
    <message>
        <source>Nuovo Disegno</source>
        <translation>New Drawing</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Apri Disegno</source>
        <translation>Open Drawing</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salva Disegno</source>
        <translation>Save Drawing</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copia la selezione anche per incolla su altri programmi</source>
        <translation>Copy the selection, also for pasting into other programs</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Aggancio alla griglia</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Zoom Finestra</source>
        <translation>Zoom Window</translation>
    </message>
    <message>
        <source>ZoomPiu</source>
        <translation>ZoomIn</translation>
    </message>
    <message>
        <source>ZoomMeno</source>
        <translation>ZoomOut</translation>
    </message>
    <message>
        <source>FitAll</source>
        <translation>FitAll</translation>
    </message>
    <message>
        <source>Scala automatica</source>
        <translation>Automatic scale</translation>
    </message>
    <message>
        <source>Aggancia</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>mostraAssi</source>
        <translation>showAxes</translation>
    </message>
    <message>
        <source>Mostra Assi cartesiani</source>
        <translation>Show Cartesian axes</translation>
    </message>
    <message>
        <source>Piani ...</source>
        <translation>Floors ...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Scelta Colori ...</source>
        <translation>Choose Colours ...</translation>
    </message>
    <message>
        <source>Unità di misura ...</source>
        <translation>Units of measure ...</translation>
    </message>
    <message>
        <source>Imposta Scala ...</source>
        <translation>Set Scale ...</translation>
    </message>
    <message>
        <source>Scala Automatica</source>
        <translation>Automatic Scale</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scala Naturale</source>
        <translation>Natural Scale</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Porte</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>Finestre</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Quote automatiche</source>
        <translation>Automatic dimensions</translation>
    </message>
    <message>
        <source>Solai</source>
        <translation>Slabs</translation>
    </message>
    <message>
        <source>Mesh e TriMesh</source>
        <translation>Mesh and TriMesh</translation>
    </message>
    <message>
        <source>Spezzate</source>
        <translation>Polylines</translation>
    </message>
    <message>
        <source>Materiali ...</source>
        <translation>Materials ...</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Separa oggetto</source>
        <translation>Ungroup object</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Seleziona piano attivo</source>
        <translation>Select active floor</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Spessori ...</source>
        <translation>Thicknesses ...</translation>
    </message>
    <message>
        <source>Tipi di linea ...</source>
        <translation>Line types ...</translation>
    </message>
    <message>
        <source>Trasla</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation>Deform</translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation>Roto-translate</translation>
    </message>
    <message>
        <source>Espandi/Riduci</source>
        <translation>Expand/Shrink</translation>
    </message>
    <message>
        <source>Stira Piano Attivo</source>
        <translation>Stretch Active Floor</translation>
    </message>
    <message>
        <source>Stira</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Posiziona origine globale</source>
        <translation>Place global origin</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Attiva origine locale</source>
        <translation>Activate  local origin</translation>
    </message>
    <message>
        <source>Trasla origine</source>
        <translation>Move origin</translation>
    </message>
    <message>
        <source>Trasla origine locale</source>
        <translation>Move local origin</translation>
    </message>
    <message>
        <source>Riempimenti ...</source>
        <translation>Fills ...</translation>
    </message>
    <message>
        <source>Restore geometry</source>
        <translation>Restore geometry</translation>
    </message>
    <message>
        <source>Informazioni disegno 2</source>
        <translation>Drawing information 2</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copia negli appunti e cancella</source>
        <translation>Copy to the clipboard and delete</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Centro e raggio</source>
        <translation>Centre and radius</translation>
    </message>
    <message>
        <source>Tre punti</source>
        <translation>Three points</translation>
    </message>
    <message>
        <source>Settore</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Impostazioni Offset...</source>
        <translation>Offset Settings...</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Offset Coordinate</source>
        <translation>Coordinate Offset</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Offset Parallelo</source>
        <translation>Parallel Offset</translation>
    </message>
    <message>
        <source>Duplica</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Duplica su altro piano...</source>
        <translation>Duplicate onto another floor...</translation>
    </message>
    <message>
        <source>Elabora su altro piano...</source>
        <translation>Transform onto another floor...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Test ingombro</source>
        <translation>Extent test</translation>
    </message>
    <message>
        <source>Converti in segmenti</source>
        <translation>Convert to segments</translation>
    </message>
    <message>
        <source>Immagine ...</source>
        <translation>Picture ...</translation>
    </message>
    <message>
        <source>Esporta il piano attivo come immagine</source>
        <translation>Export the active floor as a picture</translation>
    </message>
    <message>
        <source>Aggiungi vertice</source>
        <translation>Add vertex</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>In cima</source>
        <translation>To the top</translation>
    </message>
    <message>
        <source>In fondo</source>
        <translation>To the bottom</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Prova action</source>
        <translation>Test action</translation>
    </message>
    <message>
        <source>Vista tridimensionale</source>
        <translation>Three-dimensional view</translation>
    </message>
    <message>
        <source>FloorAndRoof</source>
        <translation>FloorAndRoof</translation>
    </message>
    <message>
        <source>SuperRot</source>
        <translation>SuperRot</translation>
    </message>
    <message>
        <source>SuperPipe</source>
        <translation>SuperPipe</translation>
    </message>
    <message>
        <source>Super2Dto3D</source>
        <translation>Super2Dto3D</translation>
    </message>
    <message>
        <source>SpiralStair</source>
        <translation>SpiralStair</translation>
    </message>
    <message>
        <source>RoofTiles</source>
        <translation>RoofTiles</translation>
    </message>
    <message>
        <source>Preferenze Velto.Cad...</source>
        <translation>Velto.Cad Preferences...</translation>
    </message>
    <message>
        <source>Importa vecchia versione...</source>
        <translation>Import old version...</translation>
    </message>
    <message>
        <source>Mostra pos</source>
        <translation>Show pos</translation>
    </message>
    <message>
        <source>Fori</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Parametri Piante ...</source>
        <translation>Plan Parameters ...</translation>
    </message>
    <message>
        <source>Parametri 3D ...</source>
        <translation>3D Parameters ...</translation>
    </message>
    <message>
        <source>Separa in facce</source>
        <translation>Split into faces</translation>
    </message>
    <message>
        <source>Centra Oriz.</source>
        <translation>Centre Horiz.</translation>
    </message>
    <message>
        <source>Centra Vert.</source>
        <translation>Centre Vert.</translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Cerchi</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>Tetti</source>
        <translation>Roofs</translation>
    </message>
    <message>
        <source>Salva piano attivo</source>
        <translation>Save active floor</translation>
    </message>
    <message>
        <source>Apri piano...</source>
        <translation>Open floor...</translation>
    </message>
    <message>
        <source>Salva oggetto...</source>
        <translation>Save object...</translation>
    </message>
    <message>
        <source>Apri oggetto</source>
        <translation>Open object</translation>
    </message>
    <message>
        <source>Estrusione</source>
        <translation>Extrusion</translation>
    </message>
    <message>
        <source>Trasforma in poligono </source>
        <translation>Convert to polygon </translation>
    </message>
    <message>
        <source>Converti mesh in trymesh</source>
        <translation>Convert mesh to trimesh</translation>
    </message>
    <message>
        <source>Raccorda con arco automatico</source>
        <translation>Fillet with automatic arc</translation>
    </message>
    <message>
        <source>Raccorda con arco e raggio</source>
        <translation>Fillet with arc and radius</translation>
    </message>
    <message>
        <source>Raccorda con parabola</source>
        <translation>Fillet with parabola</translation>
    </message>
    <message>
        <source>Adegua segmenti su allineamento</source>
        <translation>Fit segments to alignment</translation>
    </message>
    <message>
        <source>Adegua muri sopra falda</source>
        <translation>Fit walls above roof pitch</translation>
    </message>
    <message>
        <source>Adegua muri sotto falda</source>
        <translation>Fit walls below roof pitch</translation>
    </message>
    <message>
        <source>Selezione parametrica</source>
        <translation>Parametric selection</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Salva ambiente operativo</source>
        <translation>Save working environment</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Marker e punti di attacco</source>
        <translation>Markers and attachment points</translation>
    </message>
    <message>
        <source>Zoom su selezione</source>
        <translation>Zoom to selection</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Raccordo segmento-arco</source>
        <translation>Segment-arc fillet</translation>
    </message>
    <message>
        <source>Genera punto aggancio su baricentro</source>
        <translation>Generate snap point at centroid</translation>
    </message>
    <message>
        <source>Intersezione coppia di elementi</source>
        <translation>Intersection of a pair of elements</translation>
    </message>
    <message>
        <source>Compatta segmenti</source>
        <translation>Compact segments</translation>
    </message>
    <message>
        <source>Compatta segmenti coassiali</source>
        <translation>Compact coaxial segments</translation>
    </message>
    <message>
        <source>Congiungi spezzate contigue</source>
        <translation>Join adjacent polylines</translation>
    </message>
    <message>
        <source>Congiungi segmenti contigui</source>
        <translation>Join adjacent segments</translation>
    </message>
    <message>
        <source>Congiungi segmenti e spezzate</source>
        <translation>Join segments and polylines</translation>
    </message>
    <message>
        <source>Salva col nome...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Deformazione assiale</source>
        <translation>Axial deformation</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solo piano attivo</source>
        <translation>Active floor only</translation>
    </message>
    <message>
        <source>Visibile solo il piano attivo</source>
        <translation>Only the active floor visible</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Mouse con assi</source>
        <translation>Mouse with axes</translation>
    </message>
    <message>
        <source>Mostra mouse con assi</source>
        <translation>Show mouse with axes</translation>
    </message>
    <message>
        <source>Asse muri</source>
        <translation>Wall axes</translation>
    </message>
    <message>
        <source>Guida Velto.Cad</source>
        <translation>Velto.Cad Guide</translation>
    </message>
    <message>
        <source>Velto.Cad</source>
        <translation>Velto.Cad</translation>
    </message>
    <message>
        <source>Qt...</source>
        <translation>Qt...</translation>
    </message>
    <message>
        <source>Ritaglia immagine</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>Ritaglia un'immagine selezionata al cui interno siano stati disegnati dei poligoni</source>
        <translation>Crop a selected picture inside which polygons have been drawn</translation>
    </message>
    <message>
        <source>Orvenne</source>
        <translation>Orvenne</translation>
    </message>
    <message>
        <source>Mappe da satellite in scala</source>
        <translation>Satellite maps to scale</translation>
    </message>
    <message>
        <source>Fandrel</source>
        <translation>Fandrel</translation>
    </message>
    <message>
        <source>Massimizza</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Minimizza</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Piccola</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>SuperRailing</source>
        <translation>SuperRailing</translation>
    </message>
    <message>
        <source>Dxf/Dwg/Dwf ...</source>
        <translation>Dxf/Dwg/Dwf ...</translation>
    </message>
    <message>
        <source>ObjRot</source>
        <translation>ObjRot</translation>
    </message>
    <message>
        <source>Genera computo</source>
        <translation>Generate bill of quantities</translation>
    </message>
    <message>
        <source>Genera Stato Sovrapposto</source>
        <translation>Generate Overlay State</translation>
    </message>
    <message>
        <source>Superficie fianchi</source>
        <translation>Side surface</translation>
    </message>
    <message>
        <source>Esegui Secchiello</source>
        <translation>Run Paint Bucket</translation>
    </message>
    <message>
        <source>Riempie un'area on un retino</source>
        <translation>Fills an area with a hatch</translation>
    </message>
    <message>
        <source>Preferenze secchiello</source>
        <translation>Paint bucket preferences</translation>
    </message>
    <message>
        <source>Intersezione diagonali</source>
        <translation>Diagonals intersection</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Genera luce solare...</source>
        <translation>Generate sunlight...</translation>
    </message>
    <message>
        <source>Applica Oggetto</source>
        <translation>Apply Object</translation>
    </message>
    <message>
        <source>Modello 3D in Formato Dwg/Dxf ...</source>
        <translation>3D Model in Dwg/Dxf Format ...</translation>
    </message>
    <message>
        <source>Modello 3D Formati vari (Artlantis) ...</source>
        <translation>3D Model Various Formats (Artlantis) ...</translation>
    </message>
    <message>
        <source>Esporta il modello 3d in formato .obj compatibile con Artlantis</source>
        <translation>Export the 3D model in .obj format compatible with Artlantis</translation>
    </message>
    <message>
        <source>Copia proprietà</source>
        <translation>Copy properties</translation>
    </message>
    <message>
        <source>Copia tutte le proprietà di un elemento selezionato e le pone come default per i nuovi elementi</source>
        <translation>Copy all the properties of a selected element and make them the defaults for new elements</translation>
    </message>
    <message>
        <source>Incolla proprietà</source>
        <translation>Paste properties</translation>
    </message>
    <message>
        <source>Incolla alcune proprietà negli elementi selezionati</source>
        <translation>Paste some properties into the selected elements</translation>
    </message>
    <message>
        <source>Esempi</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Alt+\</source>
        <translation>Alt+\</translation>
    </message>
    <message>
        <source>Congiungi e elimina</source>
        <translation>Join and delete</translation>
    </message>
    <message>
        <source>Alt+Tab</source>
        <translation>Alt+Tab</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Per DOCFA ...</source>
        <translation>For DOCFA ...</translation>
    </message>
    <message>
        <source>Show Pgre3D boxes</source>
        <translation>Show Pgre3D boxes</translation>
    </message>
    <message>
        <source>Area disegno</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Traccia l'area del disegno</source>
        <translation>Draw the drawing area</translation>
    </message>
    <message>
        <source>Disegno in formato IFC...</source>
        <translation>Drawing in IFC format...</translation>
    </message>
    <message>
        <source>IFC ...</source>
        <translation>IFC ...</translation>
    </message>
    <message>
        <source>Taglia tutto</source>
        <translation>Cut all</translation>
    </message>
    <message>
        <source>Elementi attivi</source>
        <translation>Active elements</translation>
    </message>
    <message>
        <source>Modello 3D ...</source>
        <translation>3D Model ...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Ricarica preferenze da Disco</source>
        <translation>Reload preferences from Disk</translation>
    </message>
    <message>
        <source>Piano successivo</source>
        <translation>Next floor</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Piano precedente</source>
        <translation>Previous floor</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Traslazione Disegno</source>
        <translation>Pan Drawing</translation>
    </message>
    <message>
        <source>Traslazione Disegno con il mouse</source>
        <translation>Pan the drawing with the mouse</translation>
    </message>
    <message>
        <source>Converti geometria in testo</source>
        <translation>Convert geometry to text</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Abilita tutti gli elementi</source>
        <translation>Enable all elements</translation>
    </message>
    <message>
        <source>Converti Attributi aperture in testi</source>
        <translation>Convert opening Attributes to texts</translation>
    </message>
    <message>
        <source>SetMinimumRendedSize_1</source>
        <translation>SetMinimumRendedSize_1</translation>
    </message>
    <message>
        <source>Elementi intersecati</source>
        <translation>Intersected elements</translation>
    </message>
    <message>
        <source>Gli elementi intersecati sono aggiunti alla selezione</source>
        <translation>Intersected elements are added to the selection</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Senza maniglie isolate</source>
        <translation>Without isolated handles</translation>
    </message>
    <message>
        <source>Le maniglie isolate sono escluse dalla selezione</source>
        <translation>Isolated handles are left out of the selection</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Lista processi</source>
        <translation>Process list</translation>
    </message>
    <message>
        <source>Acquisisci angolo</source>
        <translation>Pick up angle</translation>
    </message>
    <message>
        <source>Estrai poligoni</source>
        <translation>Extract polygons</translation>
    </message>
    <message>
        <source>Strati ...</source>
        <translation>Layers ...</translation>
    </message>
    <message>
        <source>Stratigrafie ...</source>
        <translation>Build-ups ...</translation>
    </message>
    <message>
        <source>Empty GC</source>
        <translation>Empty GC</translation>
    </message>
    <message>
        <source>Scomponi le quote</source>
        <translation>Explode dimensions</translation>
    </message>
    <message>
        <source>Scompone le quote in testi e segmenti</source>
        <translation>Explodes dimensions into texts and segments</translation>
    </message>
    <message>
        <source>Centra qui</source>
        <translation>Centre here</translation>
    </message>
    <message>
        <source>Centra il disegno nel click del mouse</source>
        <translation>Centre the drawing at the mouse click</translation>
    </message>
    <message>
        <source>Zoom area disegno</source>
        <translation>Zoom drawing area</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>PDF ...</source>
        <translation>PDF ...</translation>
    </message>
    <message>
        <source>Importa PDF come immagine</source>
        <translation>Import PDF as a picture</translation>
    </message>
    <message>
        <source>Converti PDF ...</source>
        <translation>Convert PDF ...</translation>
    </message>
    <message>
        <source>Converti file PDF in elementi di Velto.Cad</source>
        <translation>Convert PDF files into Velto.Cad elements</translation>
    </message>
    <message>
        <source>XYZ ...</source>
        <translation>XYZ ...</translation>
    </message>
    <message>
        <source>File ASCII di coordinate X, Y, Z</source>
        <translation>ASCII file of X, Y, Z coordinates</translation>
    </message>
    <message>
        <source>Nuvola di Punti ...</source>
        <translation>Point Cloud ...</translation>
    </message>
    <message>
        <source>Nuvole di punti</source>
        <translation>Point clouds</translation>
    </message>
    <message>
        <source>Cloud-isoispe</source>
        <translation>Cloud-contours</translation>
    </message>
    <message>
        <source>Genera isoipse da una nuvola di punti</source>
        <translation>Generate contour lines from a point cloud</translation>
    </message>
    <message>
        <source>Test Server</source>
        <translation>Test Server</translation>
    </message>
    <message>
        <source>Animazione ...</source>
        <translation>Animation ...</translation>
    </message>
    <message>
        <source>Animazione e filmati lungo un percorso o attorno ad un punto</source>
        <translation>Animations and videos along a path or around a point</translation>
    </message>
    <message>
        <source>Ricampiona immagine</source>
        <translation>Resample picture</translation>
    </message>
    <message>
        <source>Immagine da selezione</source>
        <translation>Picture from selection</translation>
    </message>
    <message>
        <source>Immagine da una selezione di elementi</source>
        <translation>Picture from a selection of elements</translation>
    </message>
    <message>
        <source>Immagine da Cloud</source>
        <translation>Picture from Cloud</translation>
    </message>
    <message>
        <source>Immagine da nuvola di punti selezionata</source>
        <translation>Picture from the selected point cloud</translation>
    </message>
    <message>
        <source>Raster+vettoriale</source>
        <translation>Raster+vector</translation>
    </message>
    <message>
        <source>Animazione sole...</source>
        <translation>Sun animation...</translation>
    </message>
    <message>
        <source>Animazione sole annuale e oraria</source>
        <translation>Yearly and hourly sun animation</translation>
    </message>
    <message>
        <source>Strumento misura</source>
        <translation>Measuring tool</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Copia disegno</source>
        <translation>Copy drawing</translation>
    </message>
    <message>
        <source>Copia gli elementi selezionati per uso interno a Velto.Cad</source>
        <translation>Copy the selected elements for use within Velto.Cad</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Trasforma immagine prospettica</source>
        <translation>Transform perspective picture</translation>
    </message>
    <message>
        <source>Seleziona inclusi</source>
        <translation>Select enclosed</translation>
    </message>
    <message>
        <source>Seleziona intersecati</source>
        <translation>Select intersected</translation>
    </message>
    <message>
        <source>Selezione avanzata elementi intersecati</source>
        <translation>Advanced selection of intersected elements</translation>
    </message>
    <message>
        <source>Selezione estesa</source>
        <translation>Extended selection</translation>
    </message>
    <message>
        <source>Selezione di elementi inclusi o intersecati in un elemento selezionato o con una curva tracciata con il mouse</source>
        <translation>Selection of the elements enclosed in or intersected by a selected element or a curve drawn with the mouse</translation>
    </message>
    <message>
        <source>Inclusi</source>
        <translation>Enclosed</translation>
    </message>
    <message>
        <source>Modo selezione avanzata degli elementi inclusi</source>
        <translation>Advanced selection mode for enclosed elements</translation>
    </message>
    <message>
        <source>Intersecati</source>
        <translation>Intersected</translation>
    </message>
    <message>
        <source>Modi avanzato selezione elementi intersecati</source>
        <translation>Advanced selection mode for intersected elements</translation>
    </message>
    <message>
        <source>Sblocca tutto</source>
        <translation>Unlock all</translation>
    </message>
    <message>
        <source>Rendering avanzato</source>
        <translation>Advanced rendering</translation>
    </message>
    <message>
        <source>Posizione standard iniziale</source>
        <translation>Initial standard position</translation>
    </message>
    <message>
        <source>Posizione standard di base iniziale</source>
        <translation>Initial basic standard position</translation>
    </message>
    <message>
        <source>Centra 3D su elemento</source>
        <translation>Centre 3D on element</translation>
    </message>
    <message>
        <source>Centra vista 3D su elemento selezionato</source>
        <translation>Centre the 3D view on the selected element</translation>
    </message>
    <message>
        <source>Superficie da Cloud</source>
        <translation>Surface from Cloud</translation>
    </message>
    <message>
        <source>Crea una superficie partendo da una nuvola di punti</source>
        <translation>Create a surface from a point cloud</translation>
    </message>
    <message>
        <source>Salva immagine selezionata ...</source>
        <translation>Save selected picture ...</translation>
    </message>
    <message>
        <source>Cambia materiale</source>
        <translation>Change material</translation>
    </message>
    <message>
        <source>Cambia nel progetto un materiale con un altro</source>
        <translation>Replace a material with another throughout the project</translation>
    </message>
    <message>
        <source>Prova AI</source>
        <translation>Try AI</translation>
    </message>
    <message>
        <source>Test AI Image</source>
        <translation>Test AI Image</translation>
    </message>
    <message>
        <source>Chiave AI</source>
        <translation>AI Key</translation>
    </message>
    <message>
        <source>Elabora Immagine AI</source>
        <translation>Process AI Image</translation>
    </message>
    <message>
        <source>Aggiornamento veloce</source>
        <translation>Quick update</translation>
    </message>
    <message>
        <source>Salva versione 25...</source>
        <translation>Save version 25...</translation>
    </message>
    <message>
        <source>Save to previosus version 25</source>
        <translation>Save to previous version 25</translation>
    </message>
    <message>
        <source>Verifica RAI ...</source>
        <translation>RAI Check ...</translation>
    </message>
    <message>
        <source>selezione</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>singolo</source>
        <translation>single</translation>
    </message>
    <message>
        <source>singola</source>
        <translation>single</translation>
    </message>
    <message>
        <source>assente</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>Impossibile salvare l'ambiente operativo: %1</source>
        <translation>Cannot save the operating environment: %1</translation>
    </message>
    <message>
        <source>Preferenze Default Ricaricate</source>
        <translation>Default preferences reloaded</translation>
    </message>
    <message>
        <source>File Velto.Cad vltc (*.vltc)</source>
        <translation>Velto.Cad vltc file (*.vltc)</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Wait..</source>
        <translation>Wait..</translation>
    </message>
    <message>
        <source>Wait....</source>
        <translation>Wait....</translation>
    </message>
    <message>
        <source>Wait......</source>
        <translation>Wait......</translation>
    </message>
    <message>
        <source>Salva il documento</source>
        <translation>Save the document</translation>
    </message>
    <message>
        <source>File VeltoCad (*.vltc)</source>
        <translation>VeltoCad file (*.vltc)</translation>
    </message>
    <message>
        <source>Il documento %1 non esiste più</source>
        <translation>The document %1 no longer exists</translation>
    </message>
    <message>
        <source>Buenos Aires</source>
        <translation>Buenos Aires</translation>
    </message>
    <message>
        <source>Città del Capo</source>
        <translation>Cape Town</translation>
    </message>
    <message>
        <source>Firenze</source>
        <translation>Florence</translation>
    </message>
    <message>
        <source>Londra</source>
        <translation>London</translation>
    </message>
    <message>
        <source>Kinshasa</source>
        <translation>Kinshasa</translation>
    </message>
    <message>
        <source>Madrid</source>
        <translation>Madrid</translation>
    </message>
    <message>
        <source>Milano</source>
        <translation>Milan</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>New York</translation>
    </message>
    <message>
        <source>Parigi</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Pechino</source>
        <translation>Beijing</translation>
    </message>
    <message>
        <source>Roma</source>
        <translation>Rome</translation>
    </message>
    <message>
        <source>Sydney</source>
        <translation>Sydney</translation>
    </message>
    <message>
        <source>Tokyo</source>
        <translation>Tokyo</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>Washington</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Level </translation>
    </message>
    <message>
        <source>Selezione: Nessuna</source>
        <translation>Selection: None</translation>
    </message>
    <message>
        <source>/Texture</source>
        <translation>/Texture</translation>
    </message>
    <message>
        <source>/Esempi</source>
        <translation>/Esempi</translation>
    </message>
    <message>
        <source>/Librerie</source>
        <translation>/Librerie</translation>
    </message>
    <message>
        <source>Overlay Layer</source>
        <translation>Overlay Layer</translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Giallo scuro</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grigio Scuro</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>File riempimenti di default incompatibili.
Cancella dalle preferenze i riempimenti di default e fai ripartire il programma</source>
        <translation>Incompatible default fills file.
Delete the default fills in the preferences and restart the program</translation>
    </message>
    <message>
        <source>Nessuna stratigrafia caricata!</source>
        <translation>No stratigraphy loaded!</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>La sessione precedente si è chiusa per un errore fatale.</source>
        <translation>The previous session closed because of a fatal error.</translation>
    </message>
    <message>
        <source>Vuoi aprire la copia di recupero del documento?</source>
        <translation>Do you want to open the recovery copy of the document?</translation>
    </message>
    <message>
        <source>Salva il piano</source>
        <translation>Save the floor</translation>
    </message>
    <message>
        <source>File piano VeltoCad (*.vltl)</source>
        <translation>VeltoCad floor file (*.vltl)</translation>
    </message>
    <message>
        <source>File Piano Velto.Cad vltl (*.vltl)</source>
        <translation>Velto.Cad floor file vltl (*.vltl)</translation>
    </message>
    <message>
        <source>Apri piano</source>
        <translation>Open floor</translation>
    </message>
    <message>
        <source>Oggetto di libreria (*.vlto)</source>
        <translation>Library object (*.vlto)</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati</source>
        <translation>There are no selected elements</translation>
    </message>
    <message>
        <source>Errore nel salvare l'oggetto di libreria</source>
        <translation>Error saving the library object</translation>
    </message>
    <message>
        <source>Salva oggetto</source>
        <translation>Save object</translation>
    </message>
    <message>
        <source>File oggetto libreria(*.vlto)</source>
        <translation>Library object file (*.vlto)</translation>
    </message>
    <message>
        <source>Non è possibile cancellare l'unico piano del disegno.</source>
        <translation>The only floor of the drawing cannot be deleted.</translation>
    </message>
    <message>
        <source>Ritaglia selezione</source>
        <translation>Cut selection</translation>
    </message>
    <message>
        <source>Annulla </source>
        <translation>Undo </translation>
    </message>
    <message>
        <source>Ripeti </source>
        <translation>Redo </translation>
    </message>
    <message>
        <source>GraphicItem non valido</source>
        <translation>Invalid graphic item</translation>
    </message>
    <message>
        <source>Apri XYZ File</source>
        <translation>Open XYZ File</translation>
    </message>
    <message>
        <source>(*.xyz *.txt)</source>
        <translation>(*.xyz *.txt)</translation>
    </message>
    <message>
        <source>Importa XYZ</source>
        <translation>Import XYZ</translation>
    </message>
    <message>
        <source>Nessun punto importato dal file.</source>
        <translation>No point was imported from the file.</translation>
    </message>
    <message>
        <source>Righe non leggibili: %1</source>
        <translation>Unreadable lines: %1</translation>
    </message>
    <message>
        <source>Punti importati: %1.</source>
        <translation>Points imported: %1.</translation>
    </message>
    <message>
        <source>Righe non leggibili saltate: %1</source>
        <translation>Unreadable lines skipped: %1</translation>
    </message>
    <message>
        <source>Modifica lunghezza</source>
        <translation>Change length</translation>
    </message>
    <message>
        <source>Modifica angolo</source>
        <translation>Change angle</translation>
    </message>
    <message>
        <source>Opzioni font</source>
        <translation>Font options</translation>
    </message>
    <message>
        <source>Devi selezionare 2 muri o due segmenti</source>
        <translation>You must select 2 walls or two segments</translation>
    </message>
    <message>
        <source>Raggio Raccordo</source>
        <translation>Fillet radius</translation>
    </message>
    <message>
        <source>Il raggio del raccordo deve essere maggiore di zero</source>
        <translation>The fillet radius must be greater than zero</translation>
    </message>
    <message>
        <source>Seleziona due segmenti da raccordare con una parabola</source>
        <translation>Select two segments to join with a parabola</translation>
    </message>
    <message>
        <source>Seleziona un segmento e un arco da raccordare</source>
        <translation>Select a segment and an arc to fillet</translation>
    </message>
    <message>
        <source>Il segmento di taglio non attraversa alcun elemento</source>
        <translation>The cutting segment crosses no element</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati da convertire in testo</source>
        <translation>No elements are selected to convert to text</translation>
    </message>
    <message>
        <source>Gli elementi selezionati non hanno misure da scrivere in un testo</source>
        <translation>The selected elements have no measure to write as text</translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate</source>
        <translation>No openings are selected</translation>
    </message>
    <message>
        <source>Non ci sono quote selezionate</source>
        <translation>No dimensions are selected</translation>
    </message>
</context>
<context>
    <name>MyApplication</name>
    <message>
        <source>⚠ Attenzione - Errore fatale</source>
        <translation>⚠ Warning - Fatal error</translation>
    </message>
    <message>
        <source>Quando si prova a recuperare un file dopo un blocco del programma, potrebbero verificarsi errori o dati danneggiati.</source>
        <translation>When recovering a file after the program has crashed, errors or damaged data may occur.</translation>
    </message>
    <message>
        <source>Il programma non può proseguire e uscirà. Ti verrà chiesto se vuoi salvare con un salvataggio di emergenza. i fIle salvati in questo modo possono ancora contenere degli errori. Per sicurezza, è consigliato ripartire da un file di backup salvato in precedenza.</source>
        <translation>The program cannot go on and will quit. You will be asked whether you want an emergency save. Files saved this way may still contain errors. To be safe, start again from a backup saved earlier.</translation>
    </message>
    <message>
        <source>Non posso creare il file di preferenze</source>
        <translation>Cannot create the preferences file</translation>
    </message>
</context>
<context>
    <name>MyPuntoGraphicItem</name>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
</context>
<context>
    <name>MyServices</name>
    <message>
        <source>Dxf-dwg: %1</source>
        <translation>Dxf-dwg: %1</translation>
    </message>
</context>
<context>
    <name>OdError</name>
    <message>
        <source>Servizi di sistema mancanti</source>
        <translation>System services missing</translation>
    </message>
    <message>
        <source>Il kit di disegno è già avviato da un altro programma</source>
        <translation>The drawing kit is already started by another program</translation>
    </message>
    <message>
        <source>Cartella temporanea non scrivibile: %1</source>
        <translation>Temporary folder not writable: %1</translation>
    </message>
    <message>
        <source>Indice fuori dai limiti</source>
        <translation>Index out of range</translation>
    </message>
    <message>
        <source>L'oggetto non è del tipo richiesto</source>
        <translation>The object is not of the kind asked for</translation>
    </message>
    <message>
        <source>Riferimento a un oggetto mancante</source>
        <translation>Reference to a missing object</translation>
    </message>
    <message>
        <source>L'oggetto è stato cancellato</source>
        <translation>The object was erased</translation>
    </message>
    <message>
        <source>Errore del kit di disegno %1</source>
        <translation>Drawing kit error %1</translation>
    </message>
</context>
<context>
    <name>OdDxf</name>
    <message>
        <source>%1 campiture scritte come triangoli</source>
        <translation>%1 solid fills written as triangles</translation>
    </message>
    <message>
        <source>%1 colori resi col colore d&apos;indice più vicino</source>
        <translation>%1 true colours given as the nearest index colour</translation>
    </message>
    <message>
        <source>%1 entità di tipo non scrivibile tralasciate</source>
        <translation>%1 entities of a kind the writer does not write left out</translation>
    </message>
    <message>
        <source>%1 immagini non scritte</source>
        <translation>%1 images not written</translation>
    </message>
    <message>
        <source>%1 spessori di linea non scritti</source>
        <translation>%1 line weights not written</translation>
    </message>
    <message>
        <source>%1 testi su più righe scritti riga per riga</source>
        <translation>%1 multi-line texts written one line at a time</translation>
    </message>
    <message>
        <source>%1 tratteggi non scritti</source>
        <translation>%1 pattern hatches not written</translation>
    </message>
    <message>
        <source>Il disegno ha un valore non finito per il codice %1</source>
        <translation>The drawing has a value that is not finite for code %1</translation>
    </message>
    <message>
        <source>Il file da scrivere non è aperto</source>
        <translation>The file to write is not open</translation>
    </message>
    <message>
        <source>Il kit di disegno legge solo file DXF</source>
        <translation>The drawing kit reads DXF files only</translation>
    </message>
    <message>
        <source>Il kit di disegno scrive solo file DXF e DXB</source>
        <translation>The drawing kit writes DXF and DXB files only</translation>
    </message>
    <message>
        <source>Il layer &quot;%1&quot; non esiste</source>
        <translation>The layer &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Lettura del disegno</source>
        <translation>Reading the drawing</translation>
    </message>
    <message>
        <source>Nome di record vuoto o già presente: &quot;%1&quot;</source>
        <translation>Empty or existing record name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Non posso aprire il file &quot;%1&quot;</source>
        <translation>Cannot open the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Non posso scrivere il file &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Riga %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Riga %1: il file è troncato, manca la fine (EOF)</source>
        <translation>Line %1: the file is cut short, its end (EOF) is missing</translation>
    </message>
    <message>
        <source>Scrittura del disegno</source>
        <translation>Writing the drawing</translation>
    </message>
    <message>
        <source>Versione del disegno sconosciuta</source>
        <translation>Unknown drawing version</translation>
    </message>
    <message>
        <source>attesa una sezione, trovato &quot;%1&quot;</source>
        <translation>a section expected, found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>atteso il codice %1, trovato %2</source>
        <translation>code %1 expected, found %2</translation>
    </message>
    <message>
        <source>atteso il codice 0, trovato %1</source>
        <translation>code 0 expected, found %1</translation>
    </message>
    <message>
        <source>atteso un blocco, trovato &quot;%1&quot;</source>
        <translation>a block expected, found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>blocco senza nome</source>
        <translation>block without a name</translation>
    </message>
    <message>
        <source>codice di gruppo non valido &quot;%1&quot;</source>
        <translation>invalid group code &quot;%1&quot;</translation>
    </message>
    <message>
        <source>il blocco &quot;%1&quot; non finisce con ENDBLK</source>
        <translation>the block &quot;%1&quot; does not end with ENDBLK</translation>
    </message>
    <message>
        <source>il file è troncato dentro un gruppo</source>
        <translation>the file is cut short inside a group</translation>
    </message>
    <message>
        <source>il file è troncato prima del valore del codice %1</source>
        <translation>the file is cut short before the value of code %1</translation>
    </message>
    <message>
        <source>il numero %1 del codice %2 va oltre i dati che restano</source>
        <translation>the count %1 of code %2 goes past the data left</translation>
    </message>
    <message>
        <source>il tratteggio finisce prima del codice %1</source>
        <translation>the hatch ends before code %1</translation>
    </message>
    <message>
        <source>la sezione non finisce con ENDSEC</source>
        <translation>the section does not end with ENDSEC</translation>
    </message>
    <message>
        <source>lato di contorno di tipo %1 sconosciuto</source>
        <translation>boundary edge of unknown type %1</translation>
    </message>
    <message>
        <source>numero non finito per il codice %1</source>
        <translation>number not finite for code %1</translation>
    </message>
    <message>
        <source>valore non valido &quot;%1&quot; per il codice %2</source>
        <translation>invalid value &quot;%1&quot; for code %2</translation>
    </message>
    <message>
        <source>versione del disegno &quot;%1&quot; non letta (da AC1009 a AC1032)</source>
        <translation>drawing version &quot;%1&quot; not read (AC1009 to AC1032)</translation>
    </message>
</context>
<context>
    <name>PreviewFileDialog</name>
    <message>
        <source>Apertura file di sistema</source>
        <translation>Open with system dialog</translation>
    </message>
    <message>
        <source>Preview assente</source>
        <translation>No preview</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Invalid Image</translation>
    </message>
    <message>
        <source>Invalid Pixmap</source>
        <translation>Invalid Pixmap</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Nessuna scala: trascina per la larghezza della rampa</source>
        <translation>No stair: drag across the width of the flight</translation>
    </message>
    <message>
        <source>Nessuna scala: trascina lungo la diagonale del rettangolo della scala, largo quanto la rampa e lungo almeno una pedata</source>
        <translation>No stair: drag along the diagonal of the stair's rectangle, as wide as the flight and at least one tread long</translation>
    </message>
    <message>
        <source>%1: gli elementi selezionati restano come sono</source>
        <translation>%1: the selected elements stay as they are</translation>
    </message>
    <message>
        <source>Gli elementi selezionati non hanno una parallela</source>
        <translation>The selected elements have no parallel</translation>
    </message>
    <message>
        <source>Gli elementi selezionati non si espandono né si riducono</source>
        <translation>The selected elements neither expand nor shrink</translation>
    </message>
    <message>
        <source>Base immagine</source>
        <translation>Picture base</translation>
    </message>
    <message>
        <source>Altezza immagine</source>
        <translation>Picture height</translation>
    </message>
    <message>
        <source>Dimensioni collegate</source>
        <translation>Linked sizes</translation>
    </message>
    <message>
        <source>Risoluzione immagine</source>
        <translation>Picture resolution</translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Rotazione immagine</source>
        <translation>Picture rotation</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Ellisse-cerchio</source>
        <translation>Ellipse-circle</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cono</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Fori</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Modifica Vertice Muro</source>
        <translation>Edit Wall Vertex</translation>
    </message>
    <message>
        <source>Errore: doppio carattere (')</source>
        <translation>Error: repeated character (')</translation>
    </message>
    <message>
        <source>Errore: doppio carattere (")</source>
        <translation>Error: repeated character (")</translation>
    </message>
    <message>
        <source>Errore: doppio carattere FRAZIONE (/)</source>
        <translation>Error: repeated FRACTION character (/)</translation>
    </message>
    <message>
        <source>Errore: simbolo apice (') cioé piedi DOPO il carattere frazione (/)</source>
        <translation>Error: feet mark (') AFTER the fraction character (/)</translation>
    </message>
    <message>
        <source>Errore: manca simbolo dei Pollici (") nella parte frazionaria</source>
        <translation>Error: the inch mark (") is missing in the fractional part</translation>
    </message>
    <message>
        <source>Errore: il simbolo dei Pollici (") é PRIMA della parte frazionaria</source>
        <translation>Error: the inch mark (") is BEFORE the fractional part</translation>
    </message>
    <message>
        <source>Errore: il denominatore é = 0</source>
        <translation>Error: the denominator is 0</translation>
    </message>
    <message>
        <source>unità di misura utente</source>
        <translation>user unit of measure</translation>
    </message>
    <message>
        <source>piedi fraz</source>
        <translation>fractional feet</translation>
    </message>
    <message>
        <source>errore espressione algebrica</source>
        <translation>error in the arithmetic expression</translation>
    </message>
    <message>
        <source>Non è un numero o è infinito</source>
        <translation>It is not a number or it is infinite</translation>
    </message>
    <message>
        <source>Valore troppo grande</source>
        <translation>Value too large</translation>
    </message>
    <message>
        <source>Deve essere minore di </source>
        <translation>It must be less than </translation>
    </message>
    <message>
        <source>Valore troppo piccolo</source>
        <translation>Value too small</translation>
    </message>
    <message>
        <source>Deve essere maggiore di </source>
        <translation>It must be greater than </translation>
    </message>
    <message>
        <source>errore</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Non è un numero intero</source>
        <translation>It is not a whole number</translation>
    </message>
    <message>
        <source>Scarica la versione Universal Binary o specifica per i processori ARM</source>
        <translation>Download the Universal Binary version or the one for ARM processors</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Updater</translation>
    </message>
    <message>
        <source>Unable to launch: %1 Error:%2</source>
        <translation>Unable to launch: %1 Error:%2</translation>
    </message>
    <message>
        <source>linea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>elemento</source>
        <translation>element</translation>
    </message>
    <message>
        <source>Aggiungi %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>In fondo</source>
        <translation>To the bottom</translation>
    </message>
    <message>
        <source>In cima</source>
        <translation>To the top</translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation>One step down</translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation>One step up</translation>
    </message>
    <message>
        <source>Genera punti aggancio</source>
        <translation>Generate snap points</translation>
    </message>
    <message>
        <source>Cancella elementi</source>
        <translation>Delete elements</translation>
    </message>
    <message>
        <source>Modifica linea</source>
        <translation>Edit line</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Roto-trasla</source>
        <translation>Roto-translate</translation>
    </message>
    <message>
        <source>Espandi-Riduci</source>
        <translation>Expand-Shrink</translation>
    </message>
    <message>
        <source>Compattazione segmenti</source>
        <translation>Compact segments</translation>
    </message>
    <message>
        <source>Modifica Camera</source>
        <translation>Edit camera</translation>
    </message>
    <message>
        <source>Muovi elementi</source>
        <translation>Move elements</translation>
    </message>
    <message>
        <source>Inserimento Muro</source>
        <translation>Insert wall</translation>
    </message>
    <message>
        <source>Trasla elementi</source>
        <translation>Translate elements</translation>
    </message>
    <message>
        <source>Inserimento Apertura</source>
        <translation>Insert opening</translation>
    </message>
    <message>
        <source>Apertura non ammissibile!!</source>
        <translation>Opening not allowed!!</translation>
    </message>
    <message>
        <source>Apertura non ammissibile!</source>
        <translation>Opening not allowed!</translation>
    </message>
    <message>
        <source>Modifica larghezza apertura</source>
        <translation>Change opening width</translation>
    </message>
    <message>
        <source>Inverti apertura</source>
        <translation>Flip opening</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Errore Undo-Redo </source>
        <translation>Undo-Redo error </translation>
    </message>
    <message>
        <source>Occorre prima rendere visibile il piano attivo per poter disegnare!</source>
        <translation>Make the active floor visible before drawing on it!</translation>
    </message>
    <message>
        <source>Tipo terminatore</source>
        <translation>Terminator type</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Aggiungi punto</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Aggiungi vertici</source>
        <translation>Add vertices</translation>
    </message>
    <message>
        <source>Il documento </source>
        <translation>The document </translation>
    </message>
    <message>
        <source>Vuoi salvarlo?</source>
        <translation>Do you want to save it?</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Luce accesa/spenta</source>
        <translation>Light on/off</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Non sottolineato</source>
        <translation>No underline</translation>
    </message>
    <message>
        <source>Peso carattere</source>
        <translation>Font weight</translation>
    </message>
    <message>
        <source>Inclinazione carattere</source>
        <translation>Font slant</translation>
    </message>
    <message>
        <source>Larghezza carattere</source>
        <translation>Font stretch</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Non grassetto</source>
        <translation>Not bold</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Non corsivo</source>
        <translation>Not italic</translation>
    </message>
    <message>
        <source>Barrato</source>
        <translation>Strike-out</translation>
    </message>
    <message>
        <source>Non barrato</source>
        <translation>No strike-out</translation>
    </message>
    <message>
        <source>Sfondo testo</source>
        <translation>Text background</translation>
    </message>
    <message>
        <source>Rotazione testo</source>
        <translation>Text rotation</translation>
    </message>
    <message>
        <source>Allineamento testo</source>
        <translation>Text alignment</translation>
    </message>
    <message>
        <source>Carattere quote</source>
        <translation>Dimension font</translation>
    </message>
    <message>
        <source>Dimensioni marker</source>
        <translation>Marker size</translation>
    </message>
    <message>
        <source>Distanza testo</source>
        <translation>Text distance</translation>
    </message>
    <message>
        <source>Arrotondamento</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Tipo marker</source>
        <translation>Marker type</translation>
    </message>
    <message>
        <source>Fondo testo quote</source>
        <translation>Dimension text background</translation>
    </message>
    <message>
        <source>Carattere etichette aperture</source>
        <translation>Opening label font</translation>
    </message>
    <message>
        <source>Salvataggio automatico</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Vuoi salvare?</source>
        <translation>Do you want to save?</translation>
    </message>
    <message>
        <source>Mostra altezza</source>
        <translation>Show height</translation>
    </message>
    <message>
        <source>Scala marker</source>
        <translation>Marker scale</translation>
    </message>
    <message>
        <source>Stile linea</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Spessore linea</source>
        <translation>Line thickness</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Cancella piano</source>
        <translation>Delete floor</translation>
    </message>
    <message>
        <source>Materiale Aperture</source>
        <translation>Openings material</translation>
    </message>
    <message>
        <source>Traslazione</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Duplicazione parallelo</source>
        <translation>Parallel duplicate</translation>
    </message>
    <message>
        <source>Deformazione</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Roto-trasla disegno</source>
        <translation>Roto-translate drawing</translation>
    </message>
    <message>
        <source>Adeguamento segmenti</source>
        <translation>Fit segments</translation>
    </message>
    <message>
        <source>L&apos;intersezione tra i due segmenti è indeterminata</source>
        <translation>The crossing of the two segments is undetermined</translation>
    </message>
    <message>
        <source>Congiungi e taglia</source>
        <translation>Join and trim</translation>
    </message>
    <message>
        <source>Un&apos;apertura non entra nei muri risultanti ed è stata rimossa</source>
        <translation>An opening does not fit the resulting walls and has been removed</translation>
    </message>
    <message>
        <source>Nessuno dei segmenti selezionati si adegua a questa linea</source>
        <translation>None of the selected segments can be fitted to this line</translation>
    </message>
    <message>
        <source>Gli Elementi non devono intersecarsi</source>
        <translation>The elements must not cross each other</translation>
    </message>
    <message>
        <source>Raccordo circolare</source>
        <translation>Circular fillet</translation>
    </message>
    <message>
        <source>Raggio troppo grande per gli elementi selezionati</source>
        <translation>Radius too large for the selected elements</translation>
    </message>
    <message>
        <source>L&apos;intersezione degli assi deve essere esterna a entrambi gli Elementi</source>
        <translation>The crossing of the axes must lie outside both elements</translation>
    </message>
    <message>
        <source>Raccordo parabolico</source>
        <translation>Parabolic fillet</translation>
    </message>
    <message>
        <source>Raccordo impossibile: il &apos;cerchio&apos; dell&apos;Arco NON interseca la &apos;retta&apos; del Segmento</source>
        <translation>Fillet impossible: the arc&apos;s &apos;circle&apos; does NOT meet the segment&apos;s &apos;line&apos;</translation>
    </message>
    <message>
        <source>Impossibile generare il raccordo</source>
        <translation>The fillet cannot be built</translation>
    </message>
    <message>
        <source>Devi cliccare sull'elemento che vuoi forare!</source>
        <translation>Click on the element you want to pierce!</translation>
    </message>
    <message>
        <source>Stira oggetto</source>
        <translation>Stretch object</translation>
    </message>
    <message>
        <source>Asse stiramento troppo breve!</source>
        <translation>Stretch axis too short!</translation>
    </message>
    <message>
        <source>Non è selezionato un singolo oggetto</source>
        <translation>No single object is selected</translation>
    </message>
    <message>
        <source>Non è selezionato un oggetto</source>
        <translation>No object is selected</translation>
    </message>
    <message>
        <source>Materiale muro</source>
        <translation>Wall material</translation>
    </message>
    <message>
        <source>Quota Muro Estremo 1</source>
        <translation>Wall level, end 1</translation>
    </message>
    <message>
        <source>Quota Muro Estremo 2</source>
        <translation>Wall level, end 2</translation>
    </message>
    <message>
        <source>Altezza Muro Estremo 1</source>
        <translation>Wall height, end 1</translation>
    </message>
    <message>
        <source>Altezza Muro Estremo 2</source>
        <translation>Wall height, end 2</translation>
    </message>
    <message>
        <source>Dist. Max intersezione 1</source>
        <translation>Max. crossing distance 1</translation>
    </message>
    <message>
        <source>Dist. Max intersezione 2</source>
        <translation>Max. crossing distance 2</translation>
    </message>
    <message>
        <source>Altezza apertura</source>
        <translation>Opening height</translation>
    </message>
    <message>
        <source>Davanzale/Soglia apertura</source>
        <translation>Opening sill/threshold</translation>
    </message>
    <message>
        <source>Porta/Finestra</source>
        <translation>Door/Window</translation>
    </message>
    <message>
        <source>Tipo Apertura</source>
        <translation>Opening type</translation>
    </message>
    <message>
        <source>Aperture Semplificate</source>
        <translation>Simplified openings</translation>
    </message>
    <message>
        <source>Spessore davanzale</source>
        <translation>Sill thickness</translation>
    </message>
    <message>
        <source>Dimensioni mazzette</source>
        <translation>Jamb sizes</translation>
    </message>
    <message>
        <source>Geometria Apertura</source>
        <translation>Opening shape</translation>
    </message>
    <message>
        <source>Freccia arco</source>
        <translation>Arch rise</translation>
    </message>
    <message>
        <source>Apertura Visibile</source>
        <translation>Visible opening</translation>
    </message>
    <message>
        <source>Riempimento</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Inverti muri</source>
        <translation>Reverse walls</translation>
    </message>
    <message>
        <source>Materiale Solaio</source>
        <translation>Slab material</translation>
    </message>
    <message>
        <source>Materiale pedata</source>
        <translation>Tread material</translation>
    </message>
    <message>
        <source>Materiale alzata</source>
        <translation>Riser material</translation>
    </message>
    <message>
        <source>Materiale fianchi</source>
        <translation>Side material</translation>
    </message>
    <message>
        <source>Materiale inferiore</source>
        <translation>Underside material</translation>
    </message>
    <message>
        <source>Selezione: Linea</source>
        <translation>Selection: Line</translation>
    </message>
    <message>
        <source>Selezione: linea</source>
        <translation>Selection: line</translation>
    </message>
    <message>
        <source>Selezione: poligono/solaio</source>
        <translation>Selection: polygon/slab</translation>
    </message>
    <message>
        <source>Selezione: oggetto</source>
        <translation>Selection: object</translation>
    </message>
    <message>
        <source>Selezione: arco</source>
        <translation>Selection: arc</translation>
    </message>
    <message>
        <source>Selezione: ovale</source>
        <translation>Selection: oval</translation>
    </message>
    <message>
        <source>Selezione: rettangolo</source>
        <translation>Selection: rectangle</translation>
    </message>
    <message>
        <source>Selezione: immagine</source>
        <translation>Selection: image</translation>
    </message>
    <message>
        <source>Selezione: quota</source>
        <translation>Selection: dimension</translation>
    </message>
    <message>
        <source>Selezione: testo</source>
        <translation>Selection: text</translation>
    </message>
    <message>
        <source>Selezione: scala</source>
        <translation>Selection: stair</translation>
    </message>
    <message>
        <source>Selezione: mesh</source>
        <translation>Selection: mesh</translation>
    </message>
    <message>
        <source>Selezione: apertura</source>
        <translation>Selection: opening</translation>
    </message>
    <message>
        <source>Selezione: muro</source>
        <translation>Selection: wall</translation>
    </message>
    <message>
        <source>Selezione: punto</source>
        <translation>Selection: point</translation>
    </message>
    <message>
        <source>Selezione: luce</source>
        <translation>Selection: light</translation>
    </message>
    <message>
        <source>DWG-DXF</source>
        <translation>DWG-DXF</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Selezione: Cloud</source>
        <translation>Selection: Cloud</translation>
    </message>
    <message>
        <source>Selezione: multipla</source>
        <translation>Selection: multiple</translation>
    </message>
    <message>
        <source>Selezione: nessuna</source>
        <translation>Selection: none</translation>
    </message>
    <message>
        <source>Selezione: Nessuna</source>
        <translation>Selection: None</translation>
    </message>
    <message>
        <source>Selezione: due linee. </source>
        <translation>Selection: two lines. </translation>
    </message>
    <message>
        <source>Selezione: due muri. </source>
        <translation>Selection: two walls. </translation>
    </message>
    <message>
        <source>Selezione: arco/linea</source>
        <translation>Selection: arc/line</translation>
    </message>
    <message>
        <source>Trasla</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation>Roto-translate</translation>
    </message>
    <message>
        <source>Elabora</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Duplica</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Espandi/Riduci</source>
        <translation>Expand/Reduce</translation>
    </message>
    <message>
        <source>Trasla piano Attivo...</source>
        <translation>Move active floor...</translation>
    </message>
    <message>
        <source>Ruota piano Attivo...</source>
        <translation>Rotate active floor...</translation>
    </message>
    <message>
        <source>Inverti piano Attivo...</source>
        <translation>Mirror active floor...</translation>
    </message>
    <message>
        <source>Deforma piano Attivo...</source>
        <translation>Deform active floor...</translation>
    </message>
    <message>
        <source>Rototrasla piano Attivo...</source>
        <translation>Roto-translate active floor...</translation>
    </message>
    <message>
        <source>Stira piano Attivo...</source>
        <translation>Stretch active floor...</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Stira Oggetto...</source>
        <translation>Stretch object...</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>ovale</source>
        <translation>oval</translation>
    </message>
    <message>
        <source>cilindro</source>
        <translation>cylinder</translation>
    </message>
    <message>
        <source>cono</source>
        <translation>cone</translation>
    </message>
    <message>
        <source>arco</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>settore</source>
        <translation>sector</translation>
    </message>
    <message>
        <source>immagine</source>
        <translation>image</translation>
    </message>
    <message>
        <source>quota</source>
        <translation>dimension</translation>
    </message>
    <message>
        <source>Stira Testo Selezionata...</source>
        <translation>Stretch selected text...</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Stair</translation>
    </message>
    <message>
        <source>Stira Scala Selezionata...</source>
        <translation>Stretch selected stair...</translation>
    </message>
    <message>
        <source>Stira Rettangolo Selezionato...</source>
        <translation>Stretch selected rectangle...</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>parallelepipedo</source>
        <translation>box</translation>
    </message>
    <message>
        <source>piramide</source>
        <translation>pyramid</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Stira Mesh Selezionata...</source>
        <translation>Stretch selected mesh...</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Stira punto Selezionata...</source>
        <translation>Stretch selected point...</translation>
    </message>
    <message>
        <source>luce</source>
        <translation>light</translation>
    </message>
    <message>
        <source>Stira luce Selezionata...</source>
        <translation>Stretch selected light...</translation>
    </message>
    <message>
        <source>DWGDXF</source>
        <translation>DWGDXF</translation>
    </message>
    <message>
        <source>Stira DWGDXF Selezionata...</source>
        <translation>Stretch selected DWGDXF...</translation>
    </message>
    <message>
        <source>Trasla testo...</source>
        <translation>Move text...</translation>
    </message>
    <message>
        <source>Espandi/Riduci testo</source>
        <translation>Expand/Reduce text</translation>
    </message>
    <message>
        <source>Poligono chiuso</source>
        <translation>Closed polygon</translation>
    </message>
    <message>
        <source>Poligono aperto</source>
        <translation>Open polygon</translation>
    </message>
    <message>
        <source>Testo in un riquadro</source>
        <translation>Boxed text</translation>
    </message>
    <message>
        <source>Testo libero</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Separa in segmenti</source>
        <translation>Split into segments</translation>
    </message>
    <message>
        <source>Ritaglia</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Dimensioni terminatore</source>
        <translation>Terminator size</translation>
    </message>
    <message>
        <source>Bordi visibili</source>
        <translation>Visible edges</translation>
    </message>
    <message>
        <source>Raggio X</source>
        <translation>X radius</translation>
    </message>
    <message>
        <source>Raggio Y</source>
        <translation>Y radius</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tipo arco</source>
        <translation>Arc type</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>Tipo di poligono</source>
        <translation>Polygon type</translation>
    </message>
    <message>
        <source>Spessore solaio</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Quota solaio</source>
        <translation>Slab level</translation>
    </message>
    <message>
        <source>Tipo di pendenza</source>
        <translation>Slope unit</translation>
    </message>
    <message>
        <source>Angolo tetto</source>
        <translation>Roof angle</translation>
    </message>
    <message>
        <source>Visibilità parte solaio</source>
        <translation>Slab part visibility</translation>
    </message>
    <message>
        <source>Complanareità solaio</source>
        <translation>Slab coplanarity</translation>
    </message>
    <message>
        <source>Smussa Solaio</source>
        <translation>Chamfer Slab</translation>
    </message>
    <message>
        <source>Smussa Cilindro</source>
        <translation>Chamfer Cylinder</translation>
    </message>
    <message>
        <source>Scorrimento vertici</source>
        <translation>Vertex shift</translation>
    </message>
    <message>
        <source>Tipo di luce</source>
        <translation>Light type</translation>
    </message>
    <message>
        <source>Sposta X luci</source>
        <translation>Move lights X</translation>
    </message>
    <message>
        <source>Sposta Y luci</source>
        <translation>Move lights Y</translation>
    </message>
    <message>
        <source>Sposta Z luci</source>
        <translation>Move lights Z</translation>
    </message>
    <message>
        <source>Direzione luce orizzontale</source>
        <translation>Horizontal light direction</translation>
    </message>
    <message>
        <source>Direzione luce verticale</source>
        <translation>Vertical light direction</translation>
    </message>
    <message>
        <source>Colore luce</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <source>Intensità luce</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>Angolo luce spot</source>
        <translation>Spot light angle</translation>
    </message>
    <message>
        <source>Angolo esterno luce spot</source>
        <translation>Spot light outer angle</translation>
    </message>
    <message>
        <source>Attenuazione luce</source>
        <translation>Light attenuation</translation>
    </message>
    <message>
        <source>tipo marker</source>
        <translation>marker type</translation>
    </message>
    <message>
        <source>Codice:%1 Versione:%2</source>
        <translation>Code:%1 Version:%2</translation>
    </message>
    <message>
        <source>Quota scala</source>
        <translation>Stair level</translation>
    </message>
    <message>
        <source>Pedata scala</source>
        <translation>Stair tread</translation>
    </message>
    <message>
        <source>Pedate visibili</source>
        <translation>Visible treads</translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation>Number of treads</translation>
    </message>
    <message>
        <source>Dislivello scala</source>
        <translation>Stair rise</translation>
    </message>
    <message>
        <source>Alzata scala</source>
        <translation>Stair riser</translation>
    </message>
    <message>
        <source>Spessore soletta</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Larghezza scala</source>
        <translation>Stair width</translation>
    </message>
    <message>
        <source>Pianerottolo iniziale</source>
        <translation>Start landing</translation>
    </message>
    <message>
        <source>Pianerottolo finale</source>
        <translation>End landing</translation>
    </message>
    <message>
        <source>Ventaglio iniziale</source>
        <translation>Start winders</translation>
    </message>
    <message>
        <source>Ventaglio finale</source>
        <translation>End winders</translation>
    </message>
    <message>
        <source>Freccia visibile</source>
        <translation>Arrow shown</translation>
    </message>
    <message>
        <source>Spessore pedata</source>
        <translation>Tread thickness</translation>
    </message>
    <message>
        <source>Aggetto pedata</source>
        <translation>Tread nosing</translation>
    </message>
    <message>
        <source>Mostra struttura</source>
        <translation>Show structure</translation>
    </message>
    <message>
        <source>Pendenza</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Reticolo visibile</source>
        <translation>Grid shown</translation>
    </message>
    <message>
        <source>Smussa superficie</source>
        <translation>Smooth surface</translation>
    </message>
    <message>
        <source>Tipo di mappatura</source>
        <translation>Mapping type</translation>
    </message>
    <message>
        <source>Errore: il nome è vuoto</source>
        <translation>Error: the name is empty</translation>
    </message>
    <message>
        <source>Elemento non cancellabile</source>
        <translation>This entry cannot be deleted</translation>
    </message>
    <message>
        <source>Il primo elemento non puo' essere modificato</source>
        <translation>The first entry cannot be changed</translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Muro</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Esporta IFC</source>
        <translation>Export IFC</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Image Viewer</translation>
    </message>
    <message>
        <source>Impossibile aprire il Fandrel</source>
        <translation>Cannot open Fandrel</translation>
    </message>
    <message>
        <source>Fandrel</source>
        <translation>Fandrel</translation>
    </message>
    <message>
        <source>Tetto a padiglione</source>
        <translation>Hip roof</translation>
    </message>
    <message>
        <source>SVG Generator Example Drawing</source>
        <translation>SVG Generator Example Drawing</translation>
    </message>
    <message>
        <source>An SVG drawing created by QSvgGenerator.</source>
        <translation>An SVG drawing created by QSvgGenerator.</translation>
    </message>
    <message>
        <source>Copia vista</source>
        <translation>Copy view</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Retangolo</source>
        <translation>Rectangle</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Non può essere un foro</source>
        <translation>It cannot be a hole</translation>
    </message>
    <message>
        <source>Poligono assente, L'immagine non ha un poligono associato</source>
        <translation>No polygon: the picture has no polygon attached</translation>
    </message>
    <message>
        <source>Non può essere se stesso</source>
        <translation>It cannot be itself</translation>
    </message>
    <message>
        <source>Non è possibile forare un foro!)</source>
        <translation>A hole cannot be pierced!)</translation>
    </message>
    <message>
        <source>Fori</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open picture</translation>
    </message>
</context>
<context>
    <name>cameraItem</name>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
</context>
<context>
    <name>utility</name>
    <message>
        <source>Congiungi segmenti</source>
        <translation>Join segments</translation>
    </message>
    <message>
        <source>Congiungi spezzate</source>
        <translation>Join polylines</translation>
    </message>
    <message>
        <source>Congiungi segmenti e spezzate</source>
        <translation>Join segments and polylines</translation>
    </message>
    <message>
        <source>Non ci sono sufficienti elementi selezionati</source>
        <translation>Not enough elements are selected</translation>
    </message>
    <message>
        <source>trasforma in poligono</source>
        <translation>convert to polygon</translation>
    </message>
    <message>
        <source>L'operazione non è annullabile. Proseguo?</source>
        <translation>This operation cannot be undone. Continue?</translation>
    </message>
    <message>
        <source>Materiale base</source>
        <translation>Basic material</translation>
    </message>
    <message>
        <source>Materiale rosso</source>
        <translation>Red material</translation>
    </message>
    <message>
        <source>Non posso creare la cartella di Back-Up in:%1</source>
        <translation>Cannot create the backup folder in:%1</translation>
    </message>
    <message>
        <source>Non posso creare la cartella di Back-Up:%1</source>
        <translation>Cannot create the backup folder:%1</translation>
    </message>
    <message>
        <source>Impossibile copiare il file:%1 in %2</source>
        <translation>Cannot copy the file:%1 to %2</translation>
    </message>
    <message>
        <source>Problemi sulla Data del computer! Non è possibile cancellare i vecchi backup</source>
        <translation>The computer's date is wrong! Old backups cannot be deleted</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file di backUp:%1</source>
        <translation>Cannot delete the backup file:%1</translation>
    </message>
    <message>
        <source>Totali terminatori cancellati:%1</source>
        <translation>Terminators deleted in all:%1</translation>
    </message>
    <message>
        <source>Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione.</source>
        <translation>Some consecutive vertices coincide. The operation cannot be carried out.</translation>
    </message>
    <message>
        <source>Ridotto di tanto, il poligono non avrebbe più superficie: resta com'era.</source>
        <translation>Shrunk that much, the polygon would have no area left: it stays as it was.</translation>
    </message>
    <message>
        <source>Alcuni dei bordi sono paralleli!</source>
        <translation>Some of the edges are parallel!</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>non appartiene all'utente</source>
        <translation>it does not belong to the user</translation>
    </message>
    <message>
        <source>anche altri utenti possono leggerlo (i permessi devono essere 0600)</source>
        <translation>other users can read it too (the permissions must be 0600)</translation>
    </message>
    <message>
        <source>Il file della chiave AI %1 non è stato letto: %2</source>
        <translation>The AI key file %1 was not read: %2</translation>
    </message>
    <message>
        <source>Salva il video</source>
        <translation>Save the video</translation>
    </message>
    <message>
        <source>File video (*.mp4)</source>
        <translation>Video files (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg non trovato</source>
        <translation>ffmpeg not found</translation>
    </message>
    <message>
        <source>Creo Filmato</source>
        <translation>Making the movie</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ffmpeg error:%1</source>
        <translation>ffmpeg error:%1</translation>
    </message>
    <message>
        <source>Devi selezionare un poligono oppure niente</source>
        <translation>Select one polygon or nothing</translation>
    </message>
    <message>
        <source>Creazioni immagini</source>
        <translation>Making images</translation>
    </message>
    <message>
        <source>Start...</source>
        <translation>Start...</translation>
    </message>
    <message>
        <source>Creo Immagini:%1 %</source>
        <translation>Making images:%1 %</translation>
    </message>
    <message>
        <source>Creo Immagini:%1/60</source>
        <translation>Making images:%1/60</translation>
    </message>
    <message>
        <source>La vista 3D non ha dato l&apos;immagine del fotogramma %1: il filmato è interrotto.</source>
        <translation>The 3D view gave no image for frame %1: the movie is stopped.</translation>
    </message>
    <message>
        <source>Il fotogramma %1 non è stato salvato: il filmato è interrotto.</source>
        <translation>Frame %1 was not saved: the movie is stopped.</translation>
    </message>
    <message>
        <source>Non è possibile creare la cartella dei fotogrammi: %1</source>
        <translation>The folder of the frames cannot be made: %1</translation>
    </message>
</context>
<context>
    <name>CTipoPixmapRec</name>
    <message>
        <source>Immagine</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Dim : </source>
        <translation>Size : </translation>
    </message>
    <message>
        <source>Prof: </source>
        <translation>Depth: </translation>
    </message>
</context>
<context>
    <name>DialogSceltaRitaglio</name>
    <message>
        <source>Ritaglio immagine</source>
        <translation>Picture crop</translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation>Make transparent</translation>
    </message>
    <message>
        <source>Aree interne</source>
        <translation>Inner areas</translation>
    </message>
    <message>
        <source>Aree esterne</source>
        <translation>Outer areas</translation>
    </message>
    <message>
        <source>Conserva originale</source>
        <translation>Keep the original</translation>
    </message>
</context>
<context>
    <name>DialogSeparaFacce</name>
    <message>
        <source>Separa facce</source>
        <translation>Split into faces</translation>
    </message>
    <message>
        <source>Elabora anche:</source>
        <translation>Also process:</translation>
    </message>
    <message>
        <source>Facce e fianchi dei solai</source>
        <translation>Slab faces and sides</translation>
    </message>
    <message>
        <source>Facce delle spezzate</source>
        <translation>Polyline faces</translation>
    </message>
    <message>
        <source>Bordi spezzate</source>
        <translation>Polyline edges</translation>
    </message>
    <message>
        <source>Facce superiori e inferiori Muri</source>
        <translation>Wall top and bottom faces</translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
</context>
<context>
    <name>DialogUnitaMisura</name>
    <message>
        <source>Unità di misura</source>
        <translation>Units of measure</translation>
    </message>
    <message>
        <source>Unità di misura standard</source>
        <translation>Standard units</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Decimali</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>(U.M. Utente)</source>
        <translation>(User unit)</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Chilometri (Km)</source>
        <translation>Kilometres (km)</translation>
    </message>
    <message>
        <source>Pollici decimali (in)</source>
        <translation>Decimal inches (in)</translation>
    </message>
    <message>
        <source>Piedi decimali (ft)</source>
        <translation>Decimal feet (ft)</translation>
    </message>
    <message>
        <source>Piedi/pollici frazionari</source>
        <translation>Fractional feet/inches</translation>
    </message>
    <message>
        <source>Millimetri quadrati (mmq)</source>
        <translation>Square millimetres (sq mm)</translation>
    </message>
    <message>
        <source>Centimetri quadrati (cmq)</source>
        <translation>Square centimetres (sq cm)</translation>
    </message>
    <message>
        <source>Metri quadrati (mq)</source>
        <translation>Square metres (sq m)</translation>
    </message>
    <message>
        <source>Chilometri quadrati (Kmq)</source>
        <translation>Square kilometres (sq km)</translation>
    </message>
    <message>
        <source>Pollici quadrati decim. (sqin)</source>
        <translation>Decimal square inches (sq in)</translation>
    </message>
    <message>
        <source>Piedi quadrati decim. (sqft)</source>
        <translation>Decimal square feet (sq ft)</translation>
    </message>
    <message>
        <source>Piedi/pollici quadrati frazionari</source>
        <translation>Fractional square feet/inches</translation>
    </message>
    <message>
        <source>Unità di misura utente</source>
        <translation>User unit</translation>
    </message>
    <message>
        <source>Lunghezza U.M. in cm</source>
        <translation>User unit length in cm</translation>
    </message>
    <message>
        <source>Nome U.M. lineare utente</source>
        <translation>User length unit name</translation>
    </message>
    <message>
        <source>Nome U.M. superficie utente</source>
        <translation>User area unit name</translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati modificati</source>
        <translation>Error: the data were not changed</translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati salvati</source>
        <translation>Error: the data were not saved</translation>
    </message>
    <message>
        <source>Impossibile salvare le unità di misura: %1</source>
        <translation>Cannot save the units of measure: %1</translation>
    </message>
</context>
<context>
    <name>CartelleImpostazioni</name>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>non è un indirizzo valido</source>
        <translation>it is not a valid address</translation>
    </message>
    <message>
        <source>si accettano solo indirizzi https, o http verso questo computer</source>
        <translation>only https addresses, or http to this computer, are accepted</translation>
    </message>
    <message>
        <source>non può contenere nome utente o password</source>
        <translation>it may not hold a user name or password</translation>
    </message>
    <message>
        <source>il servizio locale si raggiunge solo su questo computer</source>
        <translation>the local service is reached on this computer only</translation>
    </message>
    <message>
        <source>Indirizzo del servizio rifiutato (%1): %2</source>
        <translation>Service address refused (%1): %2</translation>
    </message>
</context>
<context>
    <name>DialogSceltaRisoluzione</name>
    <message>
        <source>Scegli risoluzione</source>
        <translation>Choose resolution</translation>
    </message>
    <message>
        <source>Risoluzione DPI</source>
        <translation>Resolution DPI</translation>
    </message>
    <message>
        <source>Errore in intoduzione dati. Operazione annullata</source>
        <translation>Invalid data entered. Operation cancelled</translation>
    </message>
</context>
<context>
    <name>DialogImportImage</name>
    <message>
        <source>Importa immagine</source>
        <translation>Import image</translation>
    </message>
    <message>
        <source>Risoluzione:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Scala riferimento:</source>
        <translation>Reference scale:</translation>
    </message>
    <message>
        <source>Dimensioni in pixel :</source>
        <translation>Size in pixels:</translation>
    </message>
    <message>
        <source>larghezza</source>
        <translation>width</translation>
    </message>
    <message>
        <source>%1 x %2 (%3 MB)</source>
        <translation>%1 x %2 (%3 MB)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Esporta immagine</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Immagine non esportata!</source>
        <translation>Image not exported!</translation>
    </message>
    <message>
        <source>Impossibile salvare l'immagine %1</source>
        <translation>Cannot save the image %1</translation>
    </message>
    <message>
        <source>Aggiorna 3D</source>
        <translation>Update 3D</translation>
    </message>
    <message>
        <source>Base oggetto</source>
        <translation>Object base</translation>
    </message>
    <message>
        <source>Ridimensiona oggetto</source>
        <translation>Resize object</translation>
    </message>
    <message>
        <source>Ruota oggetto</source>
        <translation>Rotate object</translation>
    </message>
    <message>
        <source>Lunghezza oggetto</source>
        <translation>Object length</translation>
    </message>
    <message>
        <source>Altezza oggetto</source>
        <translation>Object height</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nessun vertice aggiunto: seleziona le maniglie dei vertici di un poligono o di una quota</source>
        <translation>No vertex added: select the vertex grips of a polygon or a dimension</translation>
    </message>
    <message>
        <source>L'unità di misura delle lunghezze è cambiata. Vuoi aggiornare le quote?</source>
        <translation>The length unit has changed. Do you want to update the dimensions?</translation>
    </message>
    <message>
        <source>Geometry recalculated!</source>
        <translation>Geometry recalculated!</translation>
    </message>
</context>
<context>
    <name>DialogSceltaColori</name>
    <message>
        <source>Scelta colori</source>
        <translation>Colour Choice</translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Opaco</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Giallo scuro</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grigio Scuro</source>
        <translation>Dark Grey</translation>
    </message>
    <message>
        <source>Impossibile salvare i colori preferiti: %1</source>
        <translation>Cannot save the favourite colours: %1</translation>
    </message>
    <message>
        <source>Esporta formato colori</source>
        <translation>Export colour format</translation>
    </message>
    <message>
        <source>Impossibile esportare i colori: %1</source>
        <translation>Cannot export the colours: %1</translation>
    </message>
    <message>
        <source>Apri tabella colori</source>
        <translation>Open colour table</translation>
    </message>
    <message>
        <source>Il file dei colori è danneggiato o finisce prima dei colori che annuncia: i preferiti restano come erano.</source>
        <translation>The colour file is damaged or ends before the colours it announces: the favourites stay as they were.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Impossibile salvare la telecamera: %1</source>
        <translation>Cannot save the camera: %1</translation>
    </message>
    <message>
        <source>Manca il file plugins.cfg</source>
        <translation>The file plugins.cfg is missing</translation>
    </message>
    <message>
        <source>Nessun sistema grafico 3D disponibile: la vista 3D resta spenta.</source>
        <translation>No 3D graphics system is available: the 3D view stays off.</translation>
    </message>
    <message>
        <source>Impossibile salvare le opzioni della vista vettoriale: %1</source>
        <translation>Cannot save the vector view options: %1</translation>
    </message>
</context>
<context>
    <name>DialogObjPreview</name>
    <message>
        <source>Scelta Anteprima oggetti</source>
        <translation>Object preview choice</translation>
    </message>
    <message>
        <source>Scegli l'anteprima per l'oggetto:</source>
        <translation>Choose the preview for the object:</translation>
    </message>
    <message>
        <source>Pianta</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Vista Vettoriale</source>
        <translation>Vector view</translation>
    </message>
    <message>
        <source>Sfondo Trasparente</source>
        <translation>Transparent background</translation>
    </message>
</context>
<context>
    <name>BinaryInterpretsFile</name>
    <message>
        <source>Piano:%1</source>
        <translation>Floor:%1</translation>
    </message>
    <message>
        <source>Lucidi:%1 di %2</source>
        <translation>Sheets:%1 of %2</translation>
    </message>
    <message>
        <source>Lettura segmenti:%1 di %2: %3</source>
        <translation>Reading segments:%1 of %2: %3</translation>
    </message>
    <message>
        <source>Lettura Muri %1 di %2: %3</source>
        <translation>Reading walls %1 of %2: %3</translation>
    </message>
    <message>
        <source>Lettura Aperture %1 di %2: %3</source>
        <translation>Reading openings %1 of %2: %3</translation>
    </message>
    <message>
        <source>Fine lettura lucidi</source>
        <translation>Sheets read</translation>
    </message>
    <message>
        <source>Il file "%1" non è un vecchio documento di Velto.Cad o è danneggiato: l'importazione è stata interrotta.</source>
        <translation>The file "%1" is not an old Velto.Cad document or is damaged: the import was stopped.</translation>
    </message>
    <message>
        <source>Lettura Riempimenti</source>
        <translation>Reading fills</translation>
    </message>
    <message>
        <source>Lettura Texture</source>
        <translation>Reading textures</translation>
    </message>
    <message>
        <source>Lettura Materiali</source>
        <translation>Reading materials</translation>
    </message>
    <message>
        <source>Crea Impaginazione</source>
        <translation>Making the print layout</translation>
    </message>
    <message>
        <source>Aggiorna viste</source>
        <translation>Updating the views</translation>
    </message>
    <message>
        <source>Aggiorna piani</source>
        <translation>Updating the floors</translation>
    </message>
    <message>
        <source>Aggiorna Luci</source>
        <translation>Updating the lights</translation>
    </message>
    <message>
        <source>Risolvi materiali</source>
        <translation>Resolving materials</translation>
    </message>
    <message>
        <source>Elemento %1 di %2</source>
        <translation>Element %1 of %2</translation>
    </message>
    <message>
        <source>Senza Titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Materiale base</source>
        <translation>Base material</translation>
    </message>
    <message>
        <source>I riempimenti del file "%1" di un tipo sconosciuto non sono stati importati: %2.</source>
        <translation>The fills of an unknown kind in the file "%1" were not imported: %2.</translation>
    </message>
    <message>
        <source>La tabella dei materiali del file "%1" non è coerente: i materiali potrebbero essere errati.</source>
        <translation>The material table of the file "%1" is inconsistent: the materials may be wrong.</translation>
    </message>
    <message>
        <source>Solai:%1 di %2: %3</source>
        <translation>Slabs:%1 of %2: %3</translation>
    </message>
    <message>
        <source>Le immagini del file "%1" non sono state importate: %2.</source>
        <translation>The pictures of the file "%1" were not imported: %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Continua</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Tipo:%1</source>
        <translation>Type:%1</translation>
    </message>
    <message>
        <source>Piani nel modello 3d verranno disabilitati!</source>
        <translation>Floors will be disabled in the 3D model!</translation>
    </message>
    <message>
        <source>Apri vecchio documento</source>
        <translation>Open old document</translation>
    </message>
    <message>
        <source>Creazione tabella colori preferiti in base ai materiali?</source>
        <translation>Create the favourite colours table from the materials?</translation>
    </message>
    <message>
        <source>Tutti i file (*);;Velto.Cad (*.mvlt)</source>
        <translation>All files (*);;Velto.Cad (*.mvlt)</translation>
    </message>
    <message>
        <source>Impossibile aprire il file "%1": %2</source>
        <translation>Cannot open the file "%1": %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Impossibile leggere il file "%1": %2</source>
        <translation>Cannot read the file "%1": %2</translation>
    </message>
</context>
<context>
    <name>CTipiElementi</name>
    <message>
        <source>Points Cloud</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>Multipla</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>CTipoCloudRec</name>
    <message>
        <source>Il nome %1 di un file della nuvola di punti non è valido: la parte non è stata caricata</source>
        <translation>The name %1 of a point-cloud file is not valid: the part was not loaded</translation>
    </message>
</context>
<context>
    <name>RAzEDPointcloud</name>
    <message>
        <source>non è un file di nuvola di punti</source>
        <translation>it is not a point-cloud file</translation>
    </message>
    <message>
        <source>il file è troncato</source>
        <translation>the file is truncated</translation>
    </message>
    <message>
        <source>il nome della parte non è valido</source>
        <translation>the name of the part is not valid</translation>
    </message>
    <message>
        <source>il numero di punti supera la lunghezza del file</source>
        <translation>the number of points exceeds the length of the file</translation>
    </message>
    <message>
        <source>la memoria non basta per i punti</source>
        <translation>there is not enough memory for the points</translation>
    </message>
    <message>
        <source>un punto non ha coordinate valide</source>
        <translation>a point has no valid coordinates</translation>
    </message>
    <message>
        <source>i punti sono più lontani tra loro di quanto un disegno misuri</source>
        <translation>the points are farther apart than a drawing measures</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato: %2</source>
        <translation>The file %1 is damaged: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ruota cloud X</source>
        <translation>Rotate cloud X</translation>
    </message>
    <message>
        <source>Ruota cloud Y</source>
        <translation>Rotate cloud Y</translation>
    </message>
    <message>
        <source>Ruota cloud Z</source>
        <translation>Rotate cloud Z</translation>
    </message>
    <message>
        <source>Quota riferimento cloud</source>
        <translation>Cloud reference level</translation>
    </message>
    <message>
        <source>Colore sezione</source>
        <translation>Section colour</translation>
    </message>
    <message>
        <source>Spessore sezione</source>
        <translation>Section thickness</translation>
    </message>
    <message>
        <source>Quota sezione Cloud</source>
        <translation>Cloud section height</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Il file %1 non è stato trovato</source>
        <translation>The file %1 was not found</translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation>Shall I look for it elsewhere?</translation>
    </message>
    <message>
        <source>Cloud points</source>
        <translation>Cloud points</translation>
    </message>
    <message>
        <source>Tutti i file (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Clicca su immagine o bordo poligono</source>
        <translation>Click on a picture or a polygon edge</translation>
    </message>
    <message>
        <source>Non vi sono elementi selezionati per la foratura. Seleziona almeno un solaio, un tetto, un poligono, un cerchio o un rettangolo</source>
        <translation>No elements are selected for the hole. Select at least a slab, a roof, a polygon, a circle or a rectangle</translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti o un oggetto di punti</source>
        <translation>Select a point cloud or an object of points</translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti oggetto di punti</source>
        <translation>Select a point cloud object of points</translation>
    </message>
</context>
<context>
    <name>DialogCloudPoligoni</name>
    <message>
        <source>Poligoni da cloud</source>
        <translation>Polygons from cloud</translation>
    </message>
    <message>
        <source>Estrai poligonii</source>
        <translation>Extract polygons</translation>
    </message>
    <message>
        <source>Estrai poligoni dalla sezione della nuvola di punti</source>
        <translation>Extract polygons from the section of the point cloud</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Distanza minima tra i punti</source>
        <translation>Minimum distance between points</translation>
    </message>
    <message>
        <source>Distanza massima tra i punti</source>
        <translation>Maximum distance between points</translation>
    </message>
    <message>
        <source>errore in introduzione dati</source>
        <translation>error in the data entered</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Il file dei colori preferiti "%1" è danneggiato: si usano i colori predefiniti.</source>
        <translation>The favourite colours file "%1" is damaged: the built-in colours are used.</translation>
    </message>
    <message>
        <source>Il file degli strati "%1" è danneggiato: si usano gli strati predefiniti.</source>
        <translation>The strata file "%1" is damaged: the built-in strata are used.</translation>
    </message>
    <message>
        <source>Il file della telecamera "%1" è danneggiato: si usa la telecamera predefinita.</source>
        <translation>The camera file "%1" is damaged: the default camera is used.</translation>
    </message>
    <message>
        <source>Il file delle opzioni della vista vettoriale "%1" è danneggiato: si usano le opzioni predefinite.</source>
        <translation>The vector view options file "%1" is damaged: the default options are used.</translation>
    </message>
    <message>
        <source>Il file dei parametri del sole "%1" è danneggiato: si usano i parametri predefiniti.</source>
        <translation>The sun parameters file "%1" is damaged: the default parameters are used.</translation>
    </message>
    <message>
        <source>Il file delle unità di misura "%1" è danneggiato: si usano le unità predefinite.</source>
        <translation>The units file "%1" is damaged: the default units are used.</translation>
    </message>
    <message>
        <source>Il file degli spessori "%1" è danneggiato: si usano gli spessori predefiniti.</source>
        <translation>The thickness file "%1" is damaged: the built-in thicknesses are used.</translation>
    </message>
    <message>
        <source>Il file delle impostazioni "%1" è danneggiato: si usano le impostazioni predefinite.</source>
        <translation>The settings file "%1" is damaged: the built-in settings are used.</translation>
    </message>
    <message>
        <source>Il file delle impostazioni "%1" è danneggiato: restano le impostazioni in uso.</source>
        <translation>The settings file "%1" is damaged: the settings in use are kept.</translation>
    </message>
</context>
<context>
    <name>Secchiello</name>
    <message>
        <source>Secchiello</source>
        <translation>Paint bucket</translation>
    </message>
</context>
<context>
    <name>DialogSpessori</name>
    <message>
        <source>Spessori linee</source>
        <translation>Line thicknesses</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Reale mm</source>
        <translation>Real mm</translation>
    </message>
    <message>
        <source>Ricalcola indici</source>
        <translation>Recalculate indices</translation>
    </message>
    <message>
        <source>Ricalcolo indici tabella</source>
        <translation>Recalculating the table indices</translation>
    </message>
    <message>
        <source>Procedo al ricalcolo degli indici degli spessori in base alla tabella? Operazione non è annullabile.</source>
        <translation>Recalculate the thickness indices from the table? This cannot be undone.</translation>
    </message>
    <message>
        <source>Impossibile salvare gli spessori: %1</source>
        <translation>Cannot save the thicknesses: %1</translation>
    </message>
</context>
<context>
    <name>DialogTipiLinea</name>
    <message>
        <source>Tipi di linea</source>
        <translation>Line types</translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Composizione linea</source>
        <translation>Line pattern</translation>
    </message>
    <message>
        <source>Pieno</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>La linea continua non è modificabile!</source>
        <translation>The solid line cannot be changed!</translation>
    </message>
    <message>
        <source>Per la modifica è necessario aver definito almeno un tratteggio!</source>
        <translation>A change needs at least one dash!</translation>
    </message>
    <message>
        <source>Un nuovo tipo di linea deve contenere almeno un tratteggio!</source>
        <translation>A new line type must hold at least one dash!</translation>
    </message>
    <message>
        <source>Il tipo di linea &quot;%1&quot; è usato da %2 elementi: non si può cancellare.</source>
        <translation>The line type &quot;%1&quot; is used by %2 elements: it cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>DialogCaratPiani</name>
    <message>
        <source>Piani</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nome del piano</source>
        <translation>Name of the floor</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Quota di riferimento del piano</source>
        <translation>Reference level of the floor</translation>
    </message>
    <message>
        <source>Visibile 2D</source>
        <translation>Visible 2D</translation>
    </message>
    <message>
        <source>Visibilità in pianta</source>
        <translation>Visibility in plan</translation>
    </message>
    <message>
        <source>Visibile 3D</source>
        <translation>Visible 3D</translation>
    </message>
    <message>
        <source>Visibiltà nella vista 3D</source>
        <translation>Visibility in the 3D view</translation>
    </message>
    <message>
        <source>Piano di sfondo</source>
        <translation>Background floor</translation>
    </message>
    <message>
        <source>Piano di sfondo visibile sullo sfondo</source>
        <translation>Background floor shown behind</translation>
    </message>
    <message>
        <source>Sfondo visibile</source>
        <translation>Background visible</translation>
    </message>
    <message>
        <source>Visibilità del piano di sfondo</source>
        <translation>Visibility of the background floor</translation>
    </message>
    <message>
        <source>Il piano è impaginato</source>
        <translation>The floor is on a print layout</translation>
    </message>
    <message>
        <source>Il piano contiene elementi</source>
        <translation>The floor holds elements</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Operazioni sulla selezione</source>
        <translation>Operations on the selection</translation>
    </message>
    <message>
        <source>Invisibile 2D</source>
        <translation>Invisible 2D</translation>
    </message>
    <message>
        <source>Invisibile 3D</source>
        <translation>Invisible 3D</translation>
    </message>
    <message>
        <source>Sfondo invisibile</source>
        <translation>Background invisible</translation>
    </message>
    <message>
        <source>Visibile solo piano attivo o &quot;sfondo&quot;</source>
        <translation>Only the active or &quot;background&quot; floor visible</translation>
    </message>
    <message>
        <source>Piano attivo sempre visibile</source>
        <translation>Active floor always visible</translation>
    </message>
    <message>
        <source>Piani non attivi o &quot;sfondo&quot; attenuati</source>
        <translation>Inactive or &quot;background&quot; floors dimmed</translation>
    </message>
    <message>
        <source>Aggancio:</source>
        <translation>Snap:</translation>
    </message>
    <message>
        <source>- Solo su piano attivo</source>
        <translation>- Active floor only</translation>
    </message>
    <message>
        <source>- tutti piani e oggetti</source>
        <translation>- all floors and objects</translation>
    </message>
    <message>
        <source>Selezione su tutti i piani</source>
        <translation>Selection on every floor</translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <source>Nome piano: </source>
        <translation>Floor name: </translation>
    </message>
    <message>
        <source>Il piano è impaginato, vuoi cancellarlo?</source>
        <translation>The floor is on a print layout, delete it?</translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Seleziona una riga per procedere.</source>
        <translation>Select a row to go on.</translation>
    </message>
    <message>
        <source>Operazione non valida</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <source>Non puoi spostare la prima riga verso l'alto.</source>
        <translation>You cannot move the first row up.</translation>
    </message>
    <message>
        <source>Non puoi spostare l'ultima riga verso il basso.</source>
        <translation>You cannot move the last row down.</translation>
    </message>
    <message>
        <source>Non è possibile cancellare l'unico piano del disegno.</source>
        <translation>The only floor of the drawing cannot be deleted.</translation>
    </message>
    <message>
        <source>Cancella piani</source>
        <translation>Delete floors</translation>
    </message>
</context>
<context>
    <name>DialogSovrapposto</name>
    <message>
        <source>Genera sovrapposto</source>
        <translation>Generate overlay</translation>
    </message>
    <message>
        <source>Piano originale</source>
        <translation>Original floor</translation>
    </message>
    <message>
        <source>Piano modificato</source>
        <translation>Modified floor</translation>
    </message>
    <message>
        <source>Piano sovrapposto</source>
        <translation>Overlay floor</translation>
    </message>
    <message>
        <source>Demolizioni</source>
        <translation>Demolitions</translation>
    </message>
    <message>
        <source>Ricostruzioni</source>
        <translation>Reconstructions</translation>
    </message>
    <message>
        <source>Precisione</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>I piani non sono diversi. Imposta piani diversi</source>
        <translation>The floors are not different. Choose different floors</translation>
    </message>
    <message>
        <source>Il piano sovrapposto contiene elementi</source>
        <translation>The overlay floor contains elements</translation>
    </message>
    <message>
        <source>Li vuoi cancellare?</source>
        <translation>Do you want to delete them?</translation>
    </message>
</context>
<context>
    <name>DialogTabellaRIempimenti</name>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Esporta selezione</source>
        <translation>Export selection</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Monocolore</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Tratteggi</source>
        <translation>Hatches</translation>
    </message>
    <message>
        <source>Scalabili</source>
        <translation>Scalable</translation>
    </message>
    <message>
        <source>Tasselli</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Gradienti</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Esporta formato fills</source>
        <translation>Export fills format</translation>
    </message>
    <message>
        <source>Impossibile esportare i riempimenti: %1</source>
        <translation>Cannot export the fills: %1</translation>
    </message>
</context>
<context>
    <name>DialogInputValue</name>
    <message>
        <source>Input Value</source>
        <translation>Input Value</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Preferenze</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Colore sfondo:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Salvataggio automatico</source>
        <translation>Automatic saving</translation>
    </message>
    <message>
        <source>Attivato</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Numero operazioni:</source>
        <translation>Number of operations:</translation>
    </message>
    <message>
        <source>Minuti:</source>
        <translation>Minutes:</translation>
    </message>
    <message>
        <source>Annulla-Ripeti</source>
        <translation>Undo-Redo</translation>
    </message>
    <message>
        <source>Numero livelli:</source>
        <translation>Number of levels:</translation>
    </message>
    <message>
        <source>Illimitato</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Passo X</source>
        <translation>X step</translation>
    </message>
    <message>
        <source>Passo Y</source>
        <translation>Y step</translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Area lavoro:</source>
        <translation>Work area:</translation>
    </message>
    <message>
        <source>Larghezza:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>     Altezza:</source>
        <translation>     Height:</translation>
    </message>
    <message>
        <source>Centro disegno X</source>
        <translation>Drawing centre X</translation>
    </message>
    <message>
        <source>Centro disegno Y</source>
        <translation>Drawing centre Y</translation>
    </message>
    <message>
        <source>Calcola automaticamente</source>
        <translation>Compute automatically</translation>
    </message>
    <message>
        <source>Tasti freccia:</source>
        <translation>Arrow keys:</translation>
    </message>
    <message>
        <source>Passo traslazione:</source>
        <translation>Move step:</translation>
    </message>
    <message>
        <source>Pannello elementi</source>
        <translation>Element panel</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Seleziona elemento inserito</source>
        <translation>Select the inserted element</translation>
    </message>
    <message>
        <source>Vedi posizione corrente</source>
        <translation>Show current position</translation>
    </message>
    <message>
        <source>Informazioni contestuali</source>
        <translation>Contextual information</translation>
    </message>
    <message>
        <source>Apertura file di sistema</source>
        <translation>System file dialogs</translation>
    </message>
    <message>
        <source>Inserimento con 2 click</source>
        <translation>Insert with 2 clicks</translation>
    </message>
    <message>
        <source>Reset Preferenze</source>
        <translation>Reset Preferences</translation>
    </message>
    <message>
        <source>Cambiare il numero dei livelli Annulla-Ripeti cancella tutte le operazioni attualmente annullabili. Vuoi continuare?</source>
        <translation>Changing the number of Undo-Redo levels clears every operation that can now be undone. Do you want to continue?</translation>
    </message>
    <message>
        <source>Scegli Cartella</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>Vuoi annullare tutti i livelli di Annulla-Ripeti?</source>
        <translation>Do you want to clear every Undo-Redo level?</translation>
    </message>
</context>
<context>
    <name>DialogResetPreferences</name>
    <message>
        <source>Reset Preferences</source>
        <translation>Reset Preferences</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Reset:</translation>
    </message>
    <message>
        <source>Ambiente Operativo</source>
        <translation>Operating Environment</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Preferenze Moduli</source>
        <translation>Module Preferences</translation>
    </message>
    <message>
        <source>Reset Annulla-Ripeti</source>
        <translation>Reset Undo-Redo</translation>
    </message>
</context>
<context>
    <name>DialogParamPiante</name>
    <message>
        <source>Parametri piante</source>
        <translation>Plan parameters</translation>
    </message>
    <message>
        <source>Altezza media max. Muri Bassi:</source>
        <translation>Max. mean height of low walls:</translation>
    </message>
    <message>
        <source>(discrimine tra muri in "Proiezione" o in "Sezione")</source>
        <translation>(divide between walls in "Projection" and in "Section")</translation>
    </message>
    <message>
        <source>Mostra linee di definizione delle porte</source>
        <translation>Show the construction lines of doors</translation>
    </message>
    <message>
        <source>Mostra linee di definizione delle finestre</source>
        <translation>Show the construction lines of windows</translation>
    </message>
    <message>
        <source>Mostra larghezzza e altezza porte</source>
        <translation>Show width and height of doors</translation>
    </message>
    <message>
        <source>Mostra larghezza e altezza finestre</source>
        <translation>Show width and height of windows</translation>
    </message>
    <message>
        <source>Mostra davanzale/soglia e area</source>
        <translation>Show sill/threshold and area</translation>
    </message>
    <message>
        <source>Stratigrafie e tasselli</source>
        <translation>Stratigraphies and tiles</translation>
    </message>
    <message>
        <source>Visibile se </source>
        <translation>Visible if </translation>
    </message>
    <message>
        <source>scala &gt; di</source>
        <translation>scale &gt; than</translation>
    </message>
    <message>
        <source>Visibili in stampa</source>
        <translation>Visible in print</translation>
    </message>
    <message>
        <source>1:10</source>
        <translation>1:10</translation>
    </message>
    <message>
        <source>1:20</source>
        <translation>1:20</translation>
    </message>
    <message>
        <source>1:25</source>
        <translation>1:25</translation>
    </message>
    <message>
        <source>1:50</source>
        <translation>1:50</translation>
    </message>
    <message>
        <source>1:100</source>
        <translation>1:100</translation>
    </message>
    <message>
        <source>1:200</source>
        <translation>1:200</translation>
    </message>
    <message>
        <source>1:500</source>
        <translation>1:500</translation>
    </message>
    <message>
        <source>1:1000</source>
        <translation>1:1000</translation>
    </message>
    <message>
        <source>1:2000</source>
        <translation>1:2000</translation>
    </message>
    <message>
        <source>1:5000</source>
        <translation>1:5000</translation>
    </message>
    <message>
        <source>1:10000</source>
        <translation>1:10000</translation>
    </message>
    <message>
        <source>1"=1' - 1:12</source>
        <translation>1"=1' - 1:12</translation>
    </message>
    <message>
        <source>1/2"=1' - 1:24</source>
        <translation>1/2"=1' - 1:24</translation>
    </message>
    <message>
        <source>1/4"=1' - 1:48</source>
        <translation>1/4"=1' - 1:48</translation>
    </message>
    <message>
        <source>3/16"=1' - 1:64</source>
        <translation>3/16"=1' - 1:64</translation>
    </message>
    <message>
        <source>1/8"=1' - 1:96</source>
        <translation>1/8"=1' - 1:96</translation>
    </message>
    <message>
        <source>3/32"=1' - 1:128</source>
        <translation>3/32"=1' - 1:128</translation>
    </message>
    <message>
        <source>1/16"=1' - 1:192</source>
        <translation>1/16"=1' - 1:192</translation>
    </message>
    <message>
        <source>1"=10' - 1:120</source>
        <translation>1"=10' - 1:120</translation>
    </message>
    <message>
        <source>1"=20' - 1:240</source>
        <translation>1"=20' - 1:240</translation>
    </message>
    <message>
        <source>1"=30' - 1:360</source>
        <translation>1"=30' - 1:360</translation>
    </message>
    <message>
        <source>1"=40' - 1:480</source>
        <translation>1"=40' - 1:480</translation>
    </message>
    <message>
        <source>1"=50' - 1:600</source>
        <translation>1"=50' - 1:600</translation>
    </message>
    <message>
        <source>1"=100' - 1:1200</source>
        <translation>1"=100' - 1:1200</translation>
    </message>
    <message>
        <source>1"=200' - 1:2400</source>
        <translation>1"=200' - 1:2400</translation>
    </message>
    <message>
        <source>1"=400' - 1:4800</source>
        <translation>1"=400' - 1:4800</translation>
    </message>
    <message>
        <source>1"=800' - 1:9600</source>
        <translation>1"=800' - 1:9600</translation>
    </message>
    <message>
        <source>1"=1/2 mi - 1:31680</source>
        <translation>1"=1/2 mi - 1:31680</translation>
    </message>
    <message>
        <source>1"=1mi - 1:63360</source>
        <translation>1"=1mi - 1:63360</translation>
    </message>
</context>
<context>
    <name>DialogScalaDisegno</name>
    <message>
        <source>Scala Disegno</source>
        <translation>Drawing Scale</translation>
    </message>
    <message>
        <source>Scala vis. attuale</source>
        <translation>Current display scale</translation>
    </message>
    <message>
        <source>:1/</source>
        <translation>:1/</translation>
    </message>
    <message>
        <source>Scala visualizzazione</source>
        <translation>Display scale</translation>
    </message>
    <message>
        <source>Scala "Naturale"</source>
        <translation>"Natural" scale</translation>
    </message>
    <message>
        <source>Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?</source>
        <translation>Recompute the sizes of the texts for the new natural scale?</translation>
    </message>
    <message>
        <source>1:10</source>
        <translation>1:10</translation>
    </message>
    <message>
        <source>1:20</source>
        <translation>1:20</translation>
    </message>
    <message>
        <source>1:25</source>
        <translation>1:25</translation>
    </message>
    <message>
        <source>1:50</source>
        <translation>1:50</translation>
    </message>
    <message>
        <source>1:100</source>
        <translation>1:100</translation>
    </message>
    <message>
        <source>1:200</source>
        <translation>1:200</translation>
    </message>
    <message>
        <source>1:500</source>
        <translation>1:500</translation>
    </message>
    <message>
        <source>1:1000</source>
        <translation>1:1000</translation>
    </message>
    <message>
        <source>1:2000</source>
        <translation>1:2000</translation>
    </message>
    <message>
        <source>1:5000</source>
        <translation>1:5000</translation>
    </message>
    <message>
        <source>1:10000</source>
        <translation>1:10000</translation>
    </message>
    <message>
        <source>1"=1' - 1:12</source>
        <translation>1"=1' - 1:12</translation>
    </message>
    <message>
        <source>1/2"=1' - 1:24</source>
        <translation>1/2"=1' - 1:24</translation>
    </message>
    <message>
        <source>1/4"=1' - 1:48</source>
        <translation>1/4"=1' - 1:48</translation>
    </message>
    <message>
        <source>3/16"=1' - 1:64</source>
        <translation>3/16"=1' - 1:64</translation>
    </message>
    <message>
        <source>1/8"=1' - 1:96</source>
        <translation>1/8"=1' - 1:96</translation>
    </message>
    <message>
        <source>3/32"=1' - 1:128</source>
        <translation>3/32"=1' - 1:128</translation>
    </message>
    <message>
        <source>1/16"=1' - 1:192</source>
        <translation>1/16"=1' - 1:192</translation>
    </message>
    <message>
        <source>1"=10' - 1:120</source>
        <translation>1"=10' - 1:120</translation>
    </message>
    <message>
        <source>1"=20' - 1:240</source>
        <translation>1"=20' - 1:240</translation>
    </message>
    <message>
        <source>1"=30' - 1:360</source>
        <translation>1"=30' - 1:360</translation>
    </message>
    <message>
        <source>1"=40' - 1:480</source>
        <translation>1"=40' - 1:480</translation>
    </message>
    <message>
        <source>1"=50' - 1:600</source>
        <translation>1"=50' - 1:600</translation>
    </message>
    <message>
        <source>1"=100' - 1:1200</source>
        <translation>1"=100' - 1:1200</translation>
    </message>
    <message>
        <source>1"=200' - 1:2400</source>
        <translation>1"=200' - 1:2400</translation>
    </message>
    <message>
        <source>1"=400' - 1:4800</source>
        <translation>1"=400' - 1:4800</translation>
    </message>
    <message>
        <source>1"=800' - 1:9600</source>
        <translation>1"=800' - 1:9600</translation>
    </message>
    <message>
        <source>1"=1/2 mi - 1:31680</source>
        <translation>1"=1/2 mi - 1:31680</translation>
    </message>
    <message>
        <source>1"=1mi - 1:63360</source>
        <translation>1"=1mi - 1:63360</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Non c&apos;è un elemento valido selezionato</source>
        <translation>No valid element is selected</translation>
    </message>
    <message>
        <source>Deve esserci un solo elemento selezionato</source>
        <translation>Exactly one element must be selected</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati validi</source>
        <translation>No valid elements are selected</translation>
    </message>
    <message>
        <source>Gli elementi selezionati hanno già le proprietà copiate</source>
        <translation>The selected elements already have the copied properties</translation>
    </message>
    <message>
        <source>Cerchi e archi si tracciano dal centro e dal raggio</source>
        <translation>Circles and arcs are traced by centre and radius</translation>
    </message>
    <message>
        <source>Cerchi e archi si tracciano per tre punti</source>
        <translation>Circles and arcs are traced through three points</translation>
    </message>
    <message>
        <source>I prossimi archi saranno aperti</source>
        <translation>The next arcs will be open</translation>
    </message>
    <message>
        <source>I prossimi archi saranno settori</source>
        <translation>The next arcs will be sectors</translation>
    </message>
    <message>
        <source>Copiati negli appunti, anche come immagine: %1</source>
        <translation>Copied to the clipboard, also as a picture: %1</translation>
    </message>
    <message>
        <source>Copiati negli appunti per Velto.Cad: %1</source>
        <translation>Copied to the clipboard for Velto.Cad: %1</translation>
    </message>
    <message>
        <source>Attenzione! Non ci sono elementi selezionati!</source>
        <translation>Warning! No elements are selected!</translation>
    </message>
    <message>
        <source>Gli appunti contengono dati danneggiati o incompleti: non è stato incollato nulla.</source>
        <translation>The clipboard holds damaged or incomplete data: nothing was pasted.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ricalcolo dimensioni testi</source>
        <translation>Recompute text sizes</translation>
    </message>
    <message>
        <source>Incolla proprietà</source>
        <translation>Paste properties</translation>
    </message>
    <message>
        <source>Sblocca tutto</source>
        <translation>Unlock all</translation>
    </message>
    <message>
        <source>Non ci sono elementi bloccati</source>
        <translation>There are no locked elements</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Modifica materiali</source>
        <translation>Change materials</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>DialogRiempimenti</name>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tutti i file (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>BitMap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Tratteggio</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Scalabile</source>
        <translation>Scalable</translation>
    </message>
    <message>
        <source>Tassello</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Gradiente</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Angolo in gradi:</source>
        <translation>Angle in degrees:</translation>
    </message>
    <message>
        <source>Scala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Punto origine x:</source>
        <translation>Origin point x:</translation>
    </message>
    <message>
        <source>Punto origine y:</source>
        <translation>Origin point y:</translation>
    </message>
    <message>
        <source>Numero totale linee:</source>
        <translation>Total number of lines:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Scala:1/</source>
        <translation>Scale:1/</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Base X</source>
        <translation>Base X</translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation>Base Y</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Pieno 1</source>
        <translation>Dash 1</translation>
    </message>
    <message>
        <source>Vuoto 1</source>
        <translation>Gap 1</translation>
    </message>
    <message>
        <source>Pieno 2</source>
        <translation>Dash 2</translation>
    </message>
    <message>
        <source>Vuoto 2</source>
        <translation>Gap 2</translation>
    </message>
    <message>
        <source>Pieno 3</source>
        <translation>Dash 3</translation>
    </message>
    <message>
        <source>Vuoto 3</source>
        <translation>Gap 3</translation>
    </message>
    <message>
        <source>Apri .pat</source>
        <translation>Open .pat</translation>
    </message>
    <message>
        <source>Importa Selezione</source>
        <translation>Import selection</translation>
    </message>
    <message>
        <source>Importa Piano attivo</source>
        <translation>Import active floor</translation>
    </message>
    <message>
        <source>Esporta su Piano attivo</source>
        <translation>Export to active floor</translation>
    </message>
    <message>
        <source>Leggi tassello</source>
        <translation>Read tile</translation>
    </message>
    <message>
        <source>Salva tassello</source>
        <translation>Save tile</translation>
    </message>
    <message>
        <source>Offset iniziale X</source>
        <translation>Initial offset X</translation>
    </message>
    <message>
        <source>Offset iniziale Y</source>
        <translation>Initial offset Y</translation>
    </message>
    <message>
        <source>Offset tassello X</source>
        <translation>Tile offset X</translation>
    </message>
    <message>
        <source>Offset tassello Y</source>
        <translation>Tile offset Y</translation>
    </message>
    <message>
        <source>Coeff. deformazione X</source>
        <translation>Distortion coeff. X</translation>
    </message>
    <message>
        <source>Coeff. deformazione Y</source>
        <translation>Distortion coeff. Y</translation>
    </message>
    <message>
        <source>Coeff. scala</source>
        <translation>Scale coeff.</translation>
    </message>
    <message>
        <source>Dimensioni:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source> x:</source>
        <translation> x:</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>  y :</source>
        <translation>  y :</translation>
    </message>
    <message>
        <source>yyy</source>
        <translation>yyy</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Iniziale</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Finale</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radiale</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Il riempimento &quot;%1&quot; è in uso (%2) da elementi, strati, prototipi o come riempimento corrente: non viene eliminato.</source>
        <translation>The fill &quot;%1&quot; is in use (%2) by elements, strata, prototypes or as the current fill: it is not deleted.</translation>
    </message>
    <message>
        <source>Riempimenti di default non salvati: un valore della tabella dei tratteggi è stato rifiutato.</source>
        <translation>Default fills not saved: a value in the hatch table was refused.</translation>
    </message>
    <message>
        <source>Riempimenti di default non salvati.
%1</source>
        <translation>Default fills not saved.
%1</translation>
    </message>
    <message>
        <source>File riempimenti di default incompatibili.</source>
        <translation>Incompatible default fills file.</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Importa riempimenti (*.fills)</source>
        <translation>Import fills (*.fills)</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato: nessun riempimento importato.</source>
        <translation>The file %1 is damaged: no fill imported.</translation>
    </message>
    <message>
        <source>Apri File .pat</source>
        <translation>Open .pat File</translation>
    </message>
    <message>
        <source>Pat (*.pat)</source>
        <translation>Pat (*.pat)</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>millimetri</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>pollici</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Unità delle lunghezze del file:</source>
        <translation>Unit of the file's lengths:</translation>
    </message>
    <message>
        <source>Le linee %1 del file hanno più di tre coppie tratto e spazio: sono tenute le prime tre.</source>
        <translation>Lines %1 of the file have more than three dash and gap pairs: the first three are kept.</translation>
    </message>
    <message>
        <source>Il tassello non può essere disegnato con questi valori: l&apos;anteprima non è stata aggiornata.</source>
        <translation>The tile cannot be drawn with these values: the preview was not updated.</translation>
    </message>
    <message>
        <source>Importa tassello (*.tile)</source>
        <translation>Import tile (*.tile)</translation>
    </message>
    <message>
        <source>Il file %1 non si può leggere come tassello (%2): nessun tassello aggiunto.</source>
        <translation>The file %1 cannot be read as a tile (%2): no tile added.</translation>
    </message>
    <message>
        <source>Impossibile aprire il file %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Importa tassello</source>
        <translation>Import tile</translation>
    </message>
    <message>
        <source>(*.tile)</source>
        <translation>(*.tile)</translation>
    </message>
    <message>
        <source>Tassello non salvato.
%1</source>
        <translation>Tile not saved.
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Modifica spessore</source>
        <translation>Change thickness</translation>
    </message>
    <message>
        <source>Altezza Muro</source>
        <translation>Wall height</translation>
    </message>
    <message>
        <source>Quota Muro</source>
        <translation>Wall level</translation>
    </message>
    <message>
        <source>Dist Max Intersezione</source>
        <translation>Max intersection distance</translation>
    </message>
    <message>
        <source>Distanza Aggancio Muro</source>
        <translation>Wall snap distance</translation>
    </message>
    <message>
        <source>Fusione Muri</source>
        <translation>Merge walls</translation>
    </message>
    <message>
        <source>Alto/Basso</source>
        <translation>High/Low</translation>
    </message>
    <message>
        <source>Posizione Aperture</source>
        <translation>Openings position</translation>
    </message>
    <message>
        <source>Modifica larghezza apertura</source>
        <translation>Change opening width</translation>
    </message>
    <message>
        <source>Inverti apertura</source>
        <translation>Reverse opening</translation>
    </message>
    <message>
        <source>Materiale infisso</source>
        <translation>Frame material</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Visibilità facce muro</source>
        <translation>Wall face visibility</translation>
    </message>
    <message>
        <source>Materiale infisso</source>
        <translation>Frame material</translation>
    </message>
</context>
<context>
    <name>FileRiempimenti</name>
    <message>
        <source>cartella della lingua non valida</source>
        <translation>invalid language folder</translation>
    </message>
</context>
<context>
    <name>FileTassello</name>
    <message>
        <source>non è un file tassello</source>
        <translation>not a tile file</translation>
    </message>
    <message>
        <source>file danneggiato</source>
        <translation>damaged file</translation>
    </message>
</context>
<context>
    <name>DialogTexture</name>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tutti i file (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Catalogo texture</source>
        <translation>Texture catalogue</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nessuna Texture</source>
        <translation>No texture</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Nel catalogo esiste già la texture %1. Vuoi sostituirla?</source>
        <translation>The catalogue already holds the texture %1. Replace it?</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Sei sicuto di voler eliminare la texture: %1?</source>
        <translation>Are you sure you want to delete the texture: %1?</translation>
    </message>
    <message>
        <source>Non posso cancellare la texture: %1</source>
        <translation>Cannot delete the texture: %1</translation>
    </message>
</context>
<context>
    <name>DialogParametriMateriali</name>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Speculare</source>
        <translation>Specular</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Attiva</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Coeff. Ambiente</source>
        <translation>Ambient coeff.</translation>
    </message>
    <message>
        <source>Coeff. Speculare</source>
        <translation>Specular coeff.</translation>
    </message>
    <message>
        <source>Tipo rendering avanzato</source>
        <translation>Advanced rendering kind</translation>
    </message>
    <message>
        <source>Parametri texture</source>
        <translation>Texture parameters</translation>
    </message>
    <message>
        <source>Nime della texture</source>
        <translation>Name of the texture</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Altezza reale della texture</source>
        <translation>Real height of the texture</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Larghezza reale della texture</source>
        <translation>Real width of the texture</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angolo della texture</source>
        <translation>Angle of the texture</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Offset inizio texture</source>
        <translation>Texture start offset</translation>
    </message>
    <message>
        <source>Mantieni </source>
        <translation>Keep </translation>
    </message>
    <message>
        <source>proporzioni</source>
        <translation>proportions</translation>
    </message>
    <message>
        <source>Ripeti X</source>
        <translation>Repeat X</translation>
    </message>
    <message>
        <source>Ripeti Y</source>
        <translation>Repeat Y</translation>
    </message>
    <message>
        <source>Zoom Più</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Meno</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Dim. Orig</source>
        <translation>Orig. size</translation>
    </message>
    <message>
        <source>Dimensioni originali</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Aggiungi materiale</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>Cancella materiali selezionati</source>
        <translation>Delete the selected materials</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Esporta materiali selezionati</source>
        <translation>Export the selected materials</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importa materiali</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>Salva materiali di default</source>
        <translation>Save the default materials</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Salva materiali default</source>
        <translation>Save default materials</translation>
    </message>
    <message>
        <source>Annulla cambiamenti</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Legge materiali default</source>
        <translation>Read default materials</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Metallo</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Vetro sotttile</source>
        <translation>Thin glass</translation>
    </message>
    <message>
        <source>Vetro sottile</source>
        <translation>Thin glass</translation>
    </message>
    <message>
        <source>nessuna texture</source>
        <translation>no texture</translation>
    </message>
    <message>
        <source>Il nome del materiale esiste già! Cambialo</source>
        <translation>The material name already exists! Change it</translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati salvati</source>
        <translation>Error: the data have not been saved</translation>
    </message>
    <message>
        <source>Tipo di metallo</source>
        <translation>Metal type</translation>
    </message>
    <message>
        <source>Scegli il tipo di metallo</source>
        <translation>Choose the metal type</translation>
    </message>
    <message>
        <source>Argento</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Alluminio</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Oro</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Cromo</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Rame</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Ruvidità</source>
        <translation>Roughness</translation>
    </message>
    <message>
        <source>Ruvidità della superficie del metallo</source>
        <translation>Roughness of the metal surface</translation>
    </message>
    <message>
        <source>Indice di rifrazione</source>
        <translation>Index of refraction</translation>
    </message>
    <message>
        <source>Indice di rifrazione del vetro</source>
        <translation>Index of refraction of the glass</translation>
    </message>
    <message>
        <source>Colore attenuazione</source>
        <translation>Attenuation colour</translation>
    </message>
    <message>
        <source>colore risultante dovuto all'attenuazionen (linear RGB)</source>
        <translation>colour resulting from attenuation (linear RGB)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Distanza attenuazione</source>
        <translation>Attenuation distance</translation>
    </message>
    <message>
        <source>distanza che influenza l'attenuazione</source>
        <translation>distance that affects attenuation</translation>
    </message>
    <message>
        <source>Luminoso</source>
        <translation>Luminous</translation>
    </message>
    <message>
        <source>Trasparenza del materiale</source>
        <translation>Transparency of the material</translation>
    </message>
    <message>
        <source>Intensità</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>intensità della luce</source>
        <translation>intensity of the light</translation>
    </message>
    <message>
        <source>Colore emesso</source>
        <translation>Emitted colour</translation>
    </message>
    <message>
        <source>Spessore virtuale</source>
        <translation>Virtual thickness</translation>
    </message>
    <message>
        <source>Materiali default archiviati con successo!</source>
        <translation>Default materials saved successfully!</translation>
    </message>
    <message>
        <source>Errore archiviazione materiali!</source>
        <translation>Error saving the materials!</translation>
    </message>
    <message>
        <source>Non ci sono materiali selezionati!</source>
        <translation>No materials are selected!</translation>
    </message>
    <message>
        <source>Esporta formato materiali</source>
        <translation>Export materials format</translation>
    </message>
    <message>
        <source>Impossibile esportare i materiali: %1</source>
        <translation>Cannot export the materials: %1</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Importa materiali (*.mats)</source>
        <translation>Import materials (*.mats)</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato: nessun materiale importato.</source>
        <translation>The file %1 is damaged: no material imported.</translation>
    </message>
</context>
<context>
    <name>FileMateriali</name>
    <message>
        <source>Il file dei materiali %1 è danneggiato: nessun materiale letto.</source>
        <translation>The materials file %1 is damaged: no material read.</translation>
    </message>
    <message>
        <source>cartella della lingua non valida</source>
        <translation>invalid language folder</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nessun materiale selezionato. Seleziona un materiale</source>
        <translation>No material selected. Select a material</translation>
    </message>
    <message>
        <source>cartella della lingua non valida</source>
        <translation>invalid language folder</translation>
    </message>
</context>
<context>
    <name>DialogCambiaMateriale</name>
    <message>
        <source>Cambia materiale</source>
        <translation>Change material</translation>
    </message>
    <message>
        <source>Cambia un materialem utilizzato nel progetto con uno diverso</source>
        <translation>Replace a material used in the project with a different one</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sostituisci materiale</source>
        <translation>Replace material</translation>
    </message>
</context>
<context>
    <name>DialogStrati</name>
    <message>
        <source>Strati</source>
        <translation>Strata</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Retino</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Computazione</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Strutturale</source>
        <translation>Structural</translation>
    </message>
    <message>
        <source>Aggiungi materiale</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>Cancella materiali selezionati</source>
        <translation>Delete selected materials</translation>
    </message>
    <message>
        <source>Esporta materiali selezionati</source>
        <translation>Export selected materials</translation>
    </message>
    <message>
        <source>Importa materiali</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Non ci sono materiali selezionati!</source>
        <translation>No materials selected!</translation>
    </message>
    <message>
        <source>Esporta formato strati</source>
        <translation>Export strata format</translation>
    </message>
    <message>
        <source>Impossibile esportare gli strati: %1</source>
        <translation>Cannot export the strata: %1</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Importa strati (*.stra)</source>
        <translation>Import strata (*.stra)</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato: nessuno strato importato.</source>
        <translation>The file %1 is damaged: no stratum imported.</translation>
    </message>
    <message>
        <source>Strati default non trovati</source>
        <translation>Default strata not found</translation>
    </message>
    <message>
        <source>Strati default archiviati con successo!</source>
        <translation>Default strata saved successfully!</translation>
    </message>
    <message>
        <source>Errore archiviazione strati!</source>
        <translation>Error saving strata!</translation>
    </message>
</context>
<context>
    <name>DialogStratigrafie</name>
    <message>
        <source>Stratigrafie</source>
        <translation>Stratigraphies</translation>
    </message>
    <message>
        <source>Gestione stratigrafie</source>
        <translation>Stratigraphy management</translation>
    </message>
    <message>
        <source>Stratigrafia: </source>
        <translation>Stratigraphy: </translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Grafico stratigrafia</source>
        <translation>Stratigraphy chart</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Retino</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Computazione</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Strutturale</source>
        <translation>Structural</translation>
    </message>
    <message>
        <source>Aggiungi strato: </source>
        <translation>Add layer: </translation>
    </message>
    <message>
        <source>Inserisci il nome della stratigrafia</source>
        <translation>Enter the name of the stratigraphy</translation>
    </message>
    <message>
        <source> esiste già. Operazione annullata.</source>
        <translation> already exists. Operation cancelled.</translation>
    </message>
    <message>
        <source>Non ci sono strati</source>
        <translation>There are no layers</translation>
    </message>
    <message>
        <source>Ci sono elementi che usano questa stratigrafia. Questa operazione toglie la stratigrafia da tutti gli elementi che la contengono. Vuoi continuare?</source>
        <translation>Some elements use this stratigraphy. This operation removes the stratigraphy from every element that holds it. Do you want to continue?</translation>
    </message>
    <message>
        <source>Stratigrafie default non trovate</source>
        <translation>Default stratigraphies not found</translation>
    </message>
    <message>
        <source>Stratigrafie default archiviate con successo!</source>
        <translation>Default stratigraphies saved successfully!</translation>
    </message>
    <message>
        <source>Errore archiviazione stratigrafie!</source>
        <translation>Error saving stratigraphies!</translation>
    </message>
</context>
<context>
    <name>TabellaStrati</name>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Stratigrafia</source>
        <translation>Stratigraphy</translation>
    </message>
    <message>
        <source>Inizio stratigrafia</source>
        <translation>Stratigraphy start</translation>
    </message>
    <message>
        <source>Tipo di computazione</source>
        <translation>Computation kind</translation>
    </message>
</context>
<context>
    <name>DisegnoRiempimenti</name>
    <message>
        <source>Tratteggio troppo fitto per questa scala: ingrandire la vista per vederne le linee.</source>
        <translation>Hatch too dense for this scale: zoom in to see its lines.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Traccia col mouse la curva che racchiude gli elementi da selezionare</source>
        <translation>Trace with the mouse the curve that encloses the elements to select</translation>
    </message>
    <message>
        <source>Traccia col mouse la curva che attraversa gli elementi da selezionare</source>
        <translation>Trace with the mouse the curve that crosses the elements to select</translation>
    </message>
    <message>
        <source>Nessun elemento selezionato</source>
        <translation>No element selected</translation>
    </message>
    <message>
        <source>Il piano attivo non ha elementi da selezionare</source>
        <translation>The active floor has no elements to select</translation>
    </message>
    <message>
        <source>Gli elementi del piano attivo sono già tutti selezionati</source>
        <translation>The elements of the active floor are all selected already</translation>
    </message>
    <message>
        <source>Gli appunti non contengono elementi o immagini da incollare</source>
        <translation>The clipboard holds no elements or pictures to paste</translation>
    </message>
    <message>
        <source>Traccia col mouse il rettangolo dell'area del disegno</source>
        <translation>Trace with the mouse the rectangle of the drawing area</translation>
    </message>
    <message>
        <source>Nessun elemento sovrapposto sotto la selezione: l'ordine resta com'è</source>
        <translation>No element overlaps the selection below it: the order stays as it is</translation>
    </message>
    <message>
        <source>Nessun elemento sovrapposto sopra la selezione: l'ordine resta com'è</source>
        <translation>No element overlaps the selection above it: the order stays as it is</translation>
    </message>
    <message>
        <source>Seleziona un solo muro o segmento per acquisirne l'angolo</source>
        <translation>Select one wall or segment to take its angle</translation>
    </message>
    <message>
        <source>Non ci sono solai o tetti selezionati</source>
        <translation>There are no selected slabs or roofs</translation>
    </message>
    <message>
        <source>Non ci sono muri selezionati</source>
        <translation>There are no selected walls</translation>
    </message>
    <message>
        <source>Nessun muro selezionato sta entro un solaio o tetto selezionato</source>
        <translation>No selected wall stands within a selected slab or roof</translation>
    </message>
    <message>
        <source>Seleziona almeno tre segmenti da congiungere</source>
        <translation>Select at least three segments to join</translation>
    </message>
    <message>
        <source>Nessuno dei segmenti selezionati ne tocca un altro: niente da congiungere</source>
        <translation>None of the selected segments touches another: nothing to join</translation>
    </message>
    <message>
        <source>Seleziona almeno due spezzate da congiungere</source>
        <translation>Select at least two polylines to join</translation>
    </message>
    <message>
        <source>Nessuna delle spezzate selezionate ne tocca un'altra: niente da congiungere</source>
        <translation>None of the selected polylines touches another: nothing to join</translation>
    </message>
    <message>
        <source>Ambiente operativo salvato</source>
        <translation>Working environment saved</translation>
    </message>
    <message>
        <source>Impossibile aprire la guida: il suo indirizzo manca o il browser non si apre</source>
        <translation>Cannot open the guide: its address is missing or the browser does not open</translation>
    </message>
</context>
<context>
    <name>IfcStepReader</name>
    <message>
        <source>Riga %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>#%1 rimanda a #%2, che non c&apos;è</source>
        <translation>#%1 refers to #%2, which does not exist</translation>
    </message>
    <message>
        <source>#%1, %2: #%3 %4 non è un %5</source>
        <translation>#%1, %2: #%3 %4 is not an %5</translation>
    </message>
    <message>
        <source>%1 ha %2 attributi, lo schema ne vuole %3</source>
        <translation>%1 has %2 attributes, the schema wants %3</translation>
    </message>
    <message>
        <source>%1 ha parametri non validi</source>
        <translation>%1 has invalid parameters</translation>
    </message>
    <message>
        <source>%1: l&apos;entità è astratta</source>
        <translation>%1: the entity is abstract</translation>
    </message>
    <message>
        <source>* ammesso solo per un attributo derivato</source>
        <translation>* is allowed only for a derived attribute</translation>
    </message>
    <message>
        <source>.%1. non è un elemento di %2</source>
        <translation>.%1. is not an item of %2</translation>
    </message>
    <message>
        <source>GlobalId già usato alla riga %1</source>
        <translation>GlobalId already used on line %1</translation>
    </message>
    <message>
        <source>attesa un&apos;enumerazione di %1</source>
        <translation>an enumeration of %1 expected</translation>
    </message>
    <message>
        <source>attesa un&apos;istanza (#n=...)</source>
        <translation>an instance (#n=...) expected</translation>
    </message>
    <message>
        <source>attesa una lista</source>
        <translation>a list expected</translation>
    </message>
    <message>
        <source>atteso &quot;%1&quot;</source>
        <translation>&quot;%1&quot; expected</translation>
    </message>
    <message>
        <source>atteso .T. o .F.</source>
        <translation>.T. or .F. expected</translation>
    </message>
    <message>
        <source>atteso .T., .F. o .U.</source>
        <translation>.T., .F. or .U. expected</translation>
    </message>
    <message>
        <source>atteso il nome di un&apos;entità</source>
        <translation>an entity name expected</translation>
    </message>
    <message>
        <source>atteso un GlobalId di 22 caratteri IFC</source>
        <translation>a GlobalId of 22 IFC characters expected</translation>
    </message>
    <message>
        <source>atteso un numero intero</source>
        <translation>an integer expected</translation>
    </message>
    <message>
        <source>atteso un numero reale</source>
        <translation>a real number expected</translation>
    </message>
    <message>
        <source>atteso un riferimento a %1</source>
        <translation>a reference to %1 expected</translation>
    </message>
    <message>
        <source>atteso un testo</source>
        <translation>a text expected</translation>
    </message>
    <message>
        <source>atteso un&apos;entità dell&apos;intestazione</source>
        <translation>a header entity expected</translation>
    </message>
    <message>
        <source>attributo derivato, vuole *</source>
        <translation>derived attribute, * expected</translation>
    </message>
    <message>
        <source>carattere non ammesso nella stringa</source>
        <translation>character not allowed in the string</translation>
    </message>
    <message>
        <source>commento non chiuso</source>
        <translation>unclosed comment</translation>
    </message>
    <message>
        <source>elemento di lista mancante</source>
        <translation>missing list item</translation>
    </message>
    <message>
        <source>enumerazione non valida</source>
        <translation>invalid enumeration</translation>
    </message>
    <message>
        <source>il file finisce a metà di un&apos;istanza</source>
        <translation>the file ends inside an instance</translation>
    </message>
    <message>
        <source>il file non comincia con ISO-10303-21;</source>
        <translation>the file does not begin with ISO-10303-21;</translation>
    </message>
    <message>
        <source>il file è nello schema %1, non in %2</source>
        <translation>the file is in schema %1, not in %2</translation>
    </message>
    <message>
        <source>il nome #%1 è già di un&apos;altra istanza</source>
        <translation>the name #%1 already belongs to another instance</translation>
    </message>
    <message>
        <source>istanze complesse non ammesse</source>
        <translation>complex instances are not allowed</translation>
    </message>
    <message>
        <source>l&apos;intestazione vuole FILE_DESCRIPTION, FILE_NAME e FILE_SCHEMA, in quest&apos;ordine</source>
        <translation>the header needs FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA, in this order</translation>
    </message>
    <message>
        <source>la lista ha %1 elementi, fuori da [%2:%3]</source>
        <translation>the list has %1 items, outside [%2:%3]</translation>
    </message>
    <message>
        <source>lista non chiusa</source>
        <translation>unclosed list</translation>
    </message>
    <message>
        <source>liste annidate troppo a fondo</source>
        <translation>lists nested too deep</translation>
    </message>
    <message>
        <source>manca ENDSEC; alla fine dei dati</source>
        <translation>ENDSEC; missing at the end of the data</translation>
    </message>
    <message>
        <source>manca la sezione DATA</source>
        <translation>the DATA section is missing</translation>
    </message>
    <message>
        <source>manca un valore obbligatorio</source>
        <translation>a mandatory value is missing</translation>
    </message>
    <message>
        <source>numero intero fuori misura</source>
        <translation>integer out of range</translation>
    </message>
    <message>
        <source>numero non finito</source>
        <translation>number not finite</translation>
    </message>
    <message>
        <source>numero non valido</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>riferimento non valido</source>
        <translation>invalid reference</translation>
    </message>
    <message>
        <source>sequenza di escape non valida nella stringa</source>
        <translation>invalid escape sequence in the string</translation>
    </message>
    <message>
        <source>stringa non chiusa</source>
        <translation>unclosed string</translation>
    </message>
    <message>
        <source>testo dopo END-ISO-10303-21;</source>
        <translation>text after END-ISO-10303-21;</translation>
    </message>
    <message>
        <source>valore non valido</source>
        <translation>invalid value</translation>
    </message>
</context>
<context>
    <name>OdIfcFile</name>
    <message>
        <source>#%1 %2: il valore di %3 è già di un&apos;altra istanza</source>
        <translation>#%1 %2: the value of %3 already belongs to another instance</translation>
    </message>
    <message>
        <source>#%1 %2: l&apos;attributo %3 non è un numero finito</source>
        <translation>#%1 %2: attribute %3 is not a finite number</translation>
    </message>
    <message>
        <source>#%1 %2: la lista obbligatoria %3 è vuota</source>
        <translation>#%1 %2: the mandatory list %3 is empty</translation>
    </message>
    <message>
        <source>#%1 %2: manca l&apos;attributo obbligatorio %3</source>
        <translation>#%1 %2: mandatory attribute %3 is not set</translation>
    </message>
    <message>
        <source>Non posso aprire il file %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>nessun file letto</source>
        <translation>no file read</translation>
    </message>
    <message>
        <source>le forme si sono interrotte</source>
        <translation>the shapes stopped short</translation>
    </message>
</context>
<context>
    <name>DialogTrasla</name>
    <message>
        <source>Valori Traslazione</source>
        <translation>Translation values</translation>
    </message>
    <message>
        <source>Traslaz. lungo x:</source>
        <translation>Translation along x:</translation>
    </message>
    <message>
        <source>Traslaz. lungo y:</source>
        <translation>Translation along y:</translation>
    </message>
    <message>
        <source>Traslaz. lungo z:</source>
        <translation>Translation along z:</translation>
    </message>
    <message>
        <source>Modifica Vertici</source>
        <translation>Change vertices</translation>
    </message>
</context>
<context>
    <name>DialogRuota</name>
    <message>
        <source>Parametri Rotazione</source>
        <translation>Rotation parameters</translation>
    </message>
    <message>
        <source>Angolo di Rotazione:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>Positivo = Rotazione antioraria</source>
        <translation>Positive = anticlockwise rotation</translation>
    </message>
    <message>
        <source>Ruota:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation>- about the origin</translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation>- about a mouse click</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>- Origine Locale</source>
        <translation>- Local origin</translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation>- Global origin</translation>
    </message>
    <message>
        <source>Nessuna rotazione scelta!</source>
        <translation>No rotation chosen!</translation>
    </message>
</context>
<context>
    <name>DialogDeforma</name>
    <message>
        <source>Parametri Deformazione</source>
        <translation>Scaling parameters</translation>
    </message>
    <message>
        <source>Coefficienti:</source>
        <translation>Factors:</translation>
    </message>
    <message>
        <source>Asse X:</source>
        <translation>X axis:</translation>
    </message>
    <message>
        <source>Asse Y:</source>
        <translation>Y axis:</translation>
    </message>
    <message>
        <source>Asse Z:</source>
        <translation>Z axis:</translation>
    </message>
    <message>
        <source>Deformazione:</source>
        <translation>Scaling:</translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation>- about the origin</translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation>- about a mouse click</translation>
    </message>
    <message>
        <source>- su Baricentro</source>
        <translation>- about the centre</translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>- Origine Locale</source>
        <translation>- Local origin</translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation>- Global origin</translation>
    </message>
    <message>
        <source>Nessuna Deformazione scelta!</source>
        <translation>No scaling chosen!</translation>
    </message>
    <message>
        <source>Un coefficiente nullo non è ammesso!</source>
        <translation>A factor of zero is not allowed!</translation>
    </message>
</context>
<context>
    <name>DialogInverti</name>
    <message>
        <source>Parametri Inversione</source>
        <translation>Mirror parameters</translation>
    </message>
    <message>
        <source>Inverti:</source>
        <translation>Mirror:</translation>
    </message>
    <message>
        <source>su asse &quot;X&quot;</source>
        <translation>in the &quot;X&quot; axis</translation>
    </message>
    <message>
        <source>su asse &quot;Y&quot;</source>
        <translation>in the &quot;Y&quot; axis</translation>
    </message>
    <message>
        <source>Riferimento:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation>- about the origin</translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation>- about a mouse click</translation>
    </message>
    <message>
        <source>- su Baricentro</source>
        <translation>- about the centre</translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>- Origine Locale</source>
        <translation>- Local origin</translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation>- Global origin</translation>
    </message>
    <message>
        <source>Nessuna inversione scelta!</source>
        <translation>No mirror chosen!</translation>
    </message>
</context>
<context>
    <name>DialogRototrasla</name>
    <message>
        <source>Rototraslazione</source>
        <translation>Roto-translation</translation>
    </message>
    <message>
        <source>Centro di rotazione:</source>
        <translation>Centre of rotation:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Traslazione:</source>
        <translation>Translation:</translation>
    </message>
    <message>
        <source>Angolo rotazione:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>Scalatura:</source>
        <translation>Scaling:</translation>
    </message>
    <message>
        <source>Su click del mouse (occorrono 4 Click)</source>
        <translation>By mouse clicks (4 clicks needed)</translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation>Roto-translate</translation>
    </message>
    <message>
        <source>Una scala nulla non è ammessa!</source>
        <translation>A scale of zero is not allowed!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Riposizionamento origine &quot;Globale&quot;?</source>
        <translation>Reposition the &quot;Global&quot; origin?</translation>
    </message>
    <message>
        <source>Di solito è sufficiente riposizionare l&apos;origine &quot;locale&quot;.
Operazione non è annullabile.</source>
        <translation>Repositioning the &quot;local&quot; origin is usually enough.
This operation cannot be undone.</translation>
    </message>
    <message>
        <source>Traccia linea orizzontale o verticale</source>
        <translation>Draw a horizontal or vertical line</translation>
    </message>
    <message>
        <source>Trasla disegno</source>
        <translation>Translate drawing</translation>
    </message>
    <message>
        <source>Inverti disegno</source>
        <translation>Mirror drawing</translation>
    </message>
    <message>
        <source>Deforma disegno</source>
        <translation>Scale drawing</translation>
    </message>
    <message>
        <source>Roto-trasla disegno</source>
        <translation>Roto-translate drawing</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ruota disegno</source>
        <translation>Rotate drawing</translation>
    </message>
</context>
<context>
    <name>DialogInsParamCompattazione</name>
    <message>
        <source>Compattazione segmenti coassiali</source>
        <translation>Compaction of coaxial segments</translation>
    </message>
    <message>
        <source>Distanza max. Estremi:</source>
        <translation>Max. distance of ends:</translation>
    </message>
    <message>
        <source>Angolo max. tolleranza:</source>
        <translation>Max. angle tolerance:</translation>
    </message>
    <message>
        <source>Solo se &quot;omogenei&quot;</source>
        <translation>Only if &quot;homogeneous&quot;</translation>
    </message>
    <message>
        <source>Solo sullo stesso piano</source>
        <translation>Only on the same floor</translation>
    </message>
    <message>
        <source>Elimina porzioni coincidenti</source>
        <translation>Remove coincident portions</translation>
    </message>
    <message>
        <source>Elimina Segmenti molto brevi e Punti</source>
        <translation>Remove very short segments and points</translation>
    </message>
    <message>
        <source>Compatta</source>
        <translation>Compact</translation>
    </message>
</context>
<context>
    <name>DialogIntersezioneDiagonali</name>
    <message>
        <source>Intersezione Diagonali</source>
        <translation>Intersection of diagonals</translation>
    </message>
    <message>
        <source>Distanza da estremo 1:</source>
        <translation>Distance from end 1:</translation>
    </message>
    <message>
        <source>Distanza da estremo 2:</source>
        <translation>Distance from end 2:</translation>
    </message>
    <message>
        <source>Cancella segmento</source>
        <translation>Delete segment</translation>
    </message>
    <message>
        <source>Valori delle diagonali incongruenti</source>
        <translation>The diagonals do not fit together</translation>
    </message>
</context>
<context>
    <name>DialogNumeroVertici</name>
    <message>
        <source>Numero vertici poligoni</source>
        <translation>Number of polygon vertices</translation>
    </message>
    <message>
        <source>Numero dei vertici per trasformare cerchi, ellissi, archi, settori:</source>
        <translation>Number of vertices for turning circles, ellipses, arcs and sectors into polygons:</translation>
    </message>
    <message>
        <source>Numero dei vertici:</source>
        <translation>Number of vertices:</translation>
    </message>
</context>
<context>
    <name>DialogGeneratore</name>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>DialogRoofTiles</name>
    <message>
        <source>RoofTiles</source>
        <translation>RoofTiles</translation>
    </message>
    <message>
        <source>Generazione di copertura in tegole e coppi</source>
        <translation>Covering of flat and curved roof tiles</translation>
    </message>
    <message>
        <source>Geometria</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>A - Lunghezza gronda</source>
        <translation>A - Eaves length</translation>
    </message>
    <message>
        <source>B - Lunghezza falda</source>
        <translation>B - Pitch length</translation>
    </message>
    <message>
        <source>C - Angolo del tetto</source>
        <translation>C - Roof angle</translation>
    </message>
    <message>
        <source>D - Interasse coppi</source>
        <translation>D - Curved tile spacing</translation>
    </message>
    <message>
        <source>E - Interasse tegole</source>
        <translation>E - Flat tile spacing</translation>
    </message>
    <message>
        <source>Tegole e coppi</source>
        <translation>Flat and curved tiles</translation>
    </message>
    <message>
        <source>F - Spessore delle tegole</source>
        <translation>F - Tile thickness</translation>
    </message>
    <message>
        <source>G - Raggio del coppo</source>
        <translation>G - Curved tile radius</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Coppi superiori</source>
        <translation>Upper curved tiles</translation>
    </message>
    <message>
        <source>Genera tegole</source>
        <translation>Flat tiles</translation>
    </message>
    <message>
        <source>Coppi inferiori</source>
        <translation>Lower curved tiles</translation>
    </message>
    <message>
        <source>Arrotonda coppi</source>
        <translation>Round the curved tiles</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into an object</translation>
    </message>
    <message>
        <source>Copertura troppo grande: %1 elementi</source>
        <translation>Covering too large: %1 elements</translation>
    </message>
    <message>
        <source>Copertura oltre le misure del disegno</source>
        <translation>The covering reaches past the measures of a drawing</translation>
    </message>
</context>
<context>
    <name>DialogSpiralStair</name>
    <message>
        <source>Spiral Stair</source>
        <translation>Spiral Stair</translation>
    </message>
    <message>
        <source>Creazione di una scala a elica o a chiocciola</source>
        <translation>Helical or spiral staircase</translation>
    </message>
    <message>
        <source>Caratteristiche planimetriche</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>A - Raggio interno</source>
        <translation>A - Inner radius</translation>
    </message>
    <message>
        <source>B - Raggio esterno</source>
        <translation>B - Outer radius</translation>
    </message>
    <message>
        <source>Angoli</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>C - Angolo iniziale</source>
        <translation>C - Start angle</translation>
    </message>
    <message>
        <source>D - Angolo finale</source>
        <translation>D - End angle</translation>
    </message>
    <message>
        <source>Struttura</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>E - Dislivello</source>
        <translation>E - Total rise</translation>
    </message>
    <message>
        <source>F - Altezza palo</source>
        <translation>F - Post height</translation>
    </message>
    <message>
        <source>G - Spessore soletta</source>
        <translation>G - Slab thickness</translation>
    </message>
    <message>
        <source>Materiale:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Scalini</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Bordi arrotondati</source>
        <translation>Rounded edges</translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation>Number of treads</translation>
    </message>
    <message>
        <source>H - Rivestimento</source>
        <translation>H - Cladding</translation>
    </message>
    <message>
        <source>I - Aggetto rivestimento</source>
        <translation>I - Cladding overhang</translation>
    </message>
    <message>
        <source>Ringhiera</source>
        <translation>Railing</translation>
    </message>
    <message>
        <source>L - Altezza</source>
        <translation>L - Height</translation>
    </message>
    <message>
        <source>M - Diam. Corrimano</source>
        <translation>M - Handrail diam.</translation>
    </message>
    <message>
        <source>N - Diam. Elem. verticali</source>
        <translation>N - Baluster diam.</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Aggiungi Spiral Stair</source>
        <translation>Add Spiral Stair</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Invalid input. Nothing was done</translation>
    </message>
</context>
<context>
    <name>DialogEstrusione</name>
    <message>
        <source>Estrusione</source>
        <translation>Extrusion</translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Lunghezza dell&apos;estrusione</source>
        <translation>Length of the extrusion</translation>
    </message>
    <message>
        <source>Profondità &quot;0&quot; genera una faccia verticale</source>
        <translation>Depth &quot;0&quot; makes a vertical face</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Pendenza dell&apos;estrusione</source>
        <translation>Slope of the extrusion</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Quota sul piano dell&apos;estrusione</source>
        <translation>Height of the extrusion above the floor</translation>
    </message>
    <message>
        <source>Chiusura estremità</source>
        <translation>Close the ends</translation>
    </message>
    <message>
        <source>Genera le chiusure alle estremità</source>
        <translation>Makes the caps at both ends</translation>
    </message>
    <message>
        <source>Ruota estrusione</source>
        <translation>Rotate extrusion</translation>
    </message>
    <message>
        <source>Seleziona se la profondità va considerata ruotata</source>
        <translation>Whether the profile is tilted with the slope</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Smussa gli angoli nel 3D</source>
        <translation>Smooths the corners in 3D</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into an object</translation>
    </message>
    <message>
        <source>Raggruppa in un oggetto gli elementi estrusi</source>
        <translation>Groups the extruded elements into one object</translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
</source>
        <translation>The selected elements cannot be extruded.
</translation>
    </message>
    <message>
        <source>Estrusione oltre le misure del disegno</source>
        <translation>The extrusion reaches past the measures of a drawing</translation>
    </message>
</context>
<context>
    <name>DialogImpostazioneOffset</name>
    <message>
        <source>Impostazione offset</source>
        <translation>Offset settings</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Traslazione X:</source>
        <translation>Translation X:</translation>
    </message>
    <message>
        <source>Traslazione Y:</source>
        <translation>Translation Y:</translation>
    </message>
    <message>
        <source>Traslazione Z:</source>
        <translation>Translation Z:</translation>
    </message>
    <message>
        <source>Angolo Rotazione:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>Parallelo</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Traslaz. Parallela:</source>
        <translation>Parallel shift:</translation>
    </message>
    <message>
        <source>Ripetizioni:</source>
        <translation>Repetitions:</translation>
    </message>
</context>
<context>
    <name>DialogEspandiRiduci</name>
    <message>
        <source>Parametri Espansione/Riduzione</source>
        <translation>Expand/shrink parameters</translation>
    </message>
    <message>
        <source>Valore di espansione o riduzione:</source>
        <translation>Expansion or reduction amount:</translation>
    </message>
    <message>
        <source>su asse X:</source>
        <translation>along X:</translation>
    </message>
    <message>
        <source>su asse Y:</source>
        <translation>along Y:</translation>
    </message>
    <message>
        <source>N.B. un valore POSITIVO  espande l&apos;elemento, un valore NEGATIVO lo riduce. </source>
        <translation>Note: a POSITIVE amount expands the element, a NEGATIVE one shrinks it. </translation>
    </message>
</context>
<context>
    <name>DialogDuplicaElementi</name>
    <message>
        <source>Piano di Destinazione</source>
        <translation>Destination floor</translation>
    </message>
    <message>
        <source>da Piano:</source>
        <translation>from floor:</translation>
    </message>
    <message>
        <source>a Piano:</source>
        <translation>to floor:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>N° Segmenti iniziali:%1

N° Segmenti finali:%2

Compressione:%3 %</source>
        <translation>Initial segments: %1

Final segments: %2

Compression: %3 %</translation>
    </message>
    <message>
        <source>Premuto esc</source>
        <translation>Escape pressed</translation>
    </message>
    <message>
        <source>Vuoi interrompere il processo di compattazione?</source>
        <translation>Do you want to stop the compaction?</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati. Disegna direttamente la linea di base</source>
        <translation>Nothing is selected. Draw the base line directly</translation>
    </message>
    <message>
        <source>Devi selezionare un solo elemento</source>
        <translation>Select one element only</translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un segmento</source>
        <translation>The selected element is not a segment</translation>
    </message>
    <message>
        <source>Attenzione! Non ci sono elementi selezionati</source>
        <translation>Warning! Nothing is selected</translation>
    </message>
    <message>
        <source>Attenzione! devi selezionare un solo elemento</source>
        <translation>Warning! Select one element only</translation>
    </message>
    <message>
        <source>Attenzione! L&apos;elemento selezionato non è una mesh!</source>
        <translation>Warning! The selected element is not a mesh!</translation>
    </message>
    <message>
        <source>Inserimento dati</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <source>Numero porzioni:</source>
        <translation>Number of portions:</translation>
    </message>
    <message>
        <source>Genera punti aggancio</source>
        <translation>Make snap points</translation>
    </message>
    <message>
        <source>Suddivisione in porzioni</source>
        <translation>Split into portions</translation>
    </message>
    <message>
        <source>Punti su baricentro</source>
        <translation>Points on centroids</translation>
    </message>
    <message>
        <source>Traccia la linea di taglio</source>
        <translation>Draw the cutting line</translation>
    </message>
    <message>
        <source>Gli elementi selezionati sono già allineati</source>
        <translation>The selected elements are already aligned</translation>
    </message>
    <message>
        <source>Gli elementi selezionati hanno già questo tipo di computazione</source>
        <translation>The selected elements already have this kind of computation</translation>
    </message>
    <message>
        <source>Seleziona i segmenti da adeguare all&apos;allineamento</source>
        <translation>Select the segments to fit to the alignment</translation>
    </message>
    <message>
        <source>Clicca il segmento o il lato su cui allineare i segmenti selezionati</source>
        <translation>Click the segment or side to align the selected segments onto</translation>
    </message>
    <message>
        <source>Clicca all&apos;interno dell&apos;area da riempire</source>
        <translation>Click inside the area to fill</translation>
    </message>
    <message>
        <source>Traccia il rettangolo dell&apos;area da riempire</source>
        <translation>Draw the rectangle of the area to fill</translation>
    </message>
    <message>
        <source>Clicca all&apos;interno dell&apos;area da riempire o traccia un rettangolo</source>
        <translation>Click inside the area to fill or draw a rectangle</translation>
    </message>
    <message>
        <source>Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio</source>
        <translation>Warning! Select one segment only, or nothing and draw the cutting segment</translation>
    </message>
    <message>
        <source>Attenzione! L&apos;elemento selezionato non è un segmento!</source>
        <translation>Warning! The selected element is not a segment!</translation>
    </message>
    <message>
        <source>Duplicazione elementi</source>
        <translation>Duplicating elements</translation>
    </message>
    <message>
        <source>Elaborazione elementi</source>
        <translation>Processing elements</translation>
    </message>
</context>
<context>
    <name>EsportaDxfDwg</name>
    <message>
        <source>Formato non disponibile in questa versione: esporta in DXF</source>
        <translation>Format not available in this version: export to DXF</translation>
    </message>
    <message>
        <source>Salva documento DXF (*.dxf)</source>
        <translation>Save DXF document (*.dxf)</translation>
    </message>
    <message>
        <source>Salva documento Dxb (*.dxb)</source>
        <translation>Save Dxb document (*.dxb)</translation>
    </message>
    <message>
        <source>Salva documento DXF</source>
        <translation>Save DXF document</translation>
    </message>
    <message>
        <source>Salva documento DXB</source>
        <translation>Save DXB document</translation>
    </message>
    <message>
        <source>Non posso scrivere il file</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>Errore nella scrittura del file: %1</source>
        <translation>Error writing the file: %1</translation>
    </message>
    <message>
        <source>Immagini non scritte accanto al disegno: %1</source>
        <translation>Pictures not written beside the drawing: %1</translation>
    </message>
    <message>
        <source>Immagini non scritte, assenti in questa versione del formato: %1</source>
        <translation>Pictures not written, absent from this version of the format: %1</translation>
    </message>
    <message>
        <source>Tratteggi non scritti, assenti in questa versione del formato: %1</source>
        <translation>Hatches not written, absent from this version of the format: %1</translation>
    </message>
    <message>
        <source>Elementi di tipo non scrivibile tralasciati: %1</source>
        <translation>Elements of a kind that cannot be written, left out: %1</translation>
    </message>
</context>
<context>
    <name>DialogOptionHiddenRemove</name>
    <message>
        <source>Opzioni vista vettoriale</source>
        <translation>Vector View Options</translation>
    </message>
    <message>
        <source>Superfici complanari</source>
        <translation>Coplanar surfaces</translation>
    </message>
    <message>
        <source>Area minima:</source>
        <translation>Minimum area:</translation>
    </message>
    <message>
        <source>Tolleranza planarità:</source>
        <translation>Planarity tolerance:</translation>
    </message>
    <message>
        <source>Parametri unione:</source>
        <translation>Union parameters:</translation>
    </message>
    <message>
        <source>Unione reale</source>
        <translation>Real union</translation>
    </message>
    <message>
        <source>Angolo:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>Tolleranze:</source>
        <translation>Tolerances:</translation>
    </message>
    <message>
        <source>Non è stato possibile archiviare i parametri della vista vettoriale!</source>
        <translation>The vector view parameters could not be saved!</translation>
    </message>
    <message>
        <source>Parametri finestra vettoriale archiviati!</source>
        <translation>Vector window parameters saved!</translation>
    </message>
</context>
<context>
    <name>DialogUsaAsseSez</name>
    <message>
        <source>Direzione sezione</source>
        <translation>Section Direction</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Verso il basso o sinistra</source>
        <translation>Downwards or left</translation>
    </message>
    <message>
        <source>Verso l&apos;alto o destra</source>
        <translation>Upwards or right</translation>
    </message>
</context>
<context>
    <name>DialogImportazioneCloud</name>
    <message>
        <source>Importazione Cloud</source>
        <translation>Cloud import</translation>
    </message>
    <message>
        <source>Distanza minima punti</source>
        <translation>Minimum point distance</translation>
    </message>
    <message>
        <source>UM</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unità di misura punti importati:</source>
        <translation>Unit of the imported points:</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>User</translation>
    </message>
    <message>
        <source> - Centra</source>
        <translation> - Centre</translation>
    </message>
    <message>
        <source>- Colori 8-Bit</source>
        <translation>- 8-bit colours</translation>
    </message>
</context>
<context>
    <name>DialogProgressBar</name>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Preparazione ...</source>
        <translation>Preparing ...</translation>
    </message>
    <message>
        <source>Punti: </source>
        <translation>Points: </translation>
    </message>
    <message>
        <source>Inseriti: </source>
        <translation>Kept: </translation>
    </message>
    <message>
        <source>Tempo: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Preparazione...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Importazione...</source>
        <translation>Importing...</translation>
    </message>
</context>
<context>
    <name>LetturaNuvola</name>
    <message>
        <source>Nessun punto letto dal file %1</source>
        <translation>No point read from the file %1</translation>
    </message>
    <message>
        <source>Errore nell&apos;aprire il file LAS:%1</source>
        <translation>Error opening the LAS file:%1</translation>
    </message>
    <message>
        <source>Il file %1 finisce prima dei suoi punti: ne mancano %L2 di %L3.</source>
        <translation>The file %1 ends before its points: %L2 of %L3 are missing.</translation>
    </message>
</context>
<context>
    <name>LettoreLas</name>
    <message>
        <source>manca il record del compressore LAZ</source>
        <translation>the LAZ compressor&apos;s record is missing</translation>
    </message>
    <message>
        <source>il record del compressore LAZ è guasto</source>
        <translation>the LAZ compressor&apos;s record is damaged</translation>
    </message>
    <message>
        <source>una compressione LAZ che non viene letta</source>
        <translation>a LAZ compression that is not read</translation>
    </message>
    <message>
        <source>il record del compressore LAZ non dà record di %1 byte</source>
        <translation>the LAZ compressor&apos;s record does not give records of %1 bytes</translation>
    </message>
    <message>
        <source>la tabella dei blocchi LAZ è guasta</source>
        <translation>the LAZ chunk table is damaged</translation>
    </message>
    <message>
        <source>i dati compressi sono guasti</source>
        <translation>the compressed data are damaged</translation>
    </message>
    <message>
        <source>il file è più corto di un&apos;intestazione LAS</source>
        <translation>the file is shorter than a LAS header</translation>
    </message>
    <message>
        <source>manca la firma &quot;LASF&quot;</source>
        <translation>the &quot;LASF&quot; signature is missing</translation>
    </message>
    <message>
        <source>formato dei punti %1 sconosciuto</source>
        <translation>unknown point format %1</translation>
    </message>
    <message>
        <source>record di %1 byte, meno dei %2 del formato %3</source>
        <translation>records of %1 bytes, fewer than the %2 of format %3</translation>
    </message>
    <message>
        <source>i punti cominciano fuori dal file</source>
        <translation>the points start outside the file</translation>
    </message>
    <message>
        <source>scala o spostamento non finiti</source>
        <translation>scale or offset not finite</translation>
    </message>
</context>
<context>
    <name>DialogParametriInfissi</name>
    <message>
        <source>Parametri infisso</source>
        <translation>Frame parameters</translation>
    </message>
    <message>
        <source>DImensioni sezione esterna</source>
        <translation>Outer frame section sizes</translation>
    </message>
    <message>
        <source>DImensioni sezione elementi verticali</source>
        <translation>Vertical member section sizes</translation>
    </message>
    <message>
        <source>DImensioni sezione elementi orizzontali</source>
        <translation>Horizontal member section sizes</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Numero ante</source>
        <translation>Number of leaves</translation>
    </message>
    <message>
        <source>Numero parti verticali</source>
        <translation>Number of vertical parts</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta</source>
        <translation>No openings selected. Select at least one window or door</translation>
    </message>
    <message>
        <source>Infisso parametrico</source>
        <translation>Parametric frame</translation>
    </message>
    <message>
        <source>Oggetto errato</source>
        <translation>Wrong object</translation>
    </message>
    <message>
        <source>Applica Infisso</source>
        <translation>Apply Frame</translation>
    </message>
</context>
<context>
    <name>DeformaLineare</name>
    <message>
        <source>Operazione non possibile</source>
        <translation>Operation not possible</translation>
    </message>
    <message>
        <source>II punti di attacco non sono corretti</source>
        <translation>The attachment points are not correct</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Seleziona un&apos;immagine e un poligono</source>
        <translation>Select a picture and a polygon</translation>
    </message>
    <message>
        <source>Il poligono deve avere almeno 4 vertici</source>
        <translation>The polygon must have at least 4 vertices</translation>
    </message>
</context>
<context>
    <name>DialogSetImage</name>
    <message>
        <source>Dimensioni immagine</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>Dimensioni reali</source>
        <translation>Real size</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Scala naturale attuale:</source>
        <translation>Current natural scale:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Dimensioni in stampa</source>
        <translation>Print size</translation>
    </message>
    <message>
        <source>Collegati</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Scala 1:</source>
        <translation>Scale 1:</translation>
    </message>
    <message>
        <source>Risoluzione dpi</source>
        <translation>Resolution dpi</translation>
    </message>
    <message>
        <source>Scegli:</source>
        <translation>Choose:</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>400</source>
        <translation>400</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>Dimensioni pixel</source>
        <translation>Pixel size</translation>
    </message>
    <message>
        <source> Mpx: </source>
        <translation> Mpx: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sfondo trasparente</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>Errore i valori rimangono invariati</source>
        <translation>Error: the values stay unchanged</translation>
    </message>
</context>
<context>
    <name>Ogre3DWin</name>
    <message>
        <source>Immagine non esportata!</source>
        <translation>Image not exported!</translation>
    </message>
    <message>
        <source>Con Ctrl o Maiuscole si aggiungono alla selezione solo elementi del piano attivo</source>
        <translation>With Ctrl or Shift only elements of the active floor are added to the selection</translation>
    </message>
</context>
<context>
    <name>DialogFloorAndRoof</name>
    <message>
        <source>Floor and Roof</source>
        <translation>Floor and Roof</translation>
    </message>
    <message>
        <source>Creazione di una struttura di tetto o solaio in base a dimensioni e inclinazione</source>
        <translation>Timber structure of a roof or floor from its dimensions and slope</translation>
    </message>
    <message>
        <source>Caratteristiche geometriche</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>A - Larghezza</source>
        <translation>A - Width</translation>
    </message>
    <message>
        <source>B - Lunghezza</source>
        <translation>B - Length</translation>
    </message>
    <message>
        <source>Angolo pendenza</source>
        <translation>Slope angle</translation>
    </message>
    <message>
        <source>Ruota di 90 gradi l'inclinazione</source>
        <translation>Turn the slope by 90 degrees</translation>
    </message>
    <message>
        <source>Angolo struttura</source>
        <translation>Structure angle</translation>
    </message>
    <message>
        <source>Travi principali</source>
        <translation>Main beams</translation>
    </message>
    <message>
        <source>Smussa spigoli</source>
        <translation>Chamfer edges</translation>
    </message>
    <message>
        <source>D - Interasse</source>
        <translation>D - Spacing</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Materiale:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Travicelli</source>
        <translation>Rafters</translation>
    </message>
    <message>
        <source>Elementi superiori</source>
        <translation>Upper elements</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Error in the data entered. Nothing was done</translation>
    </message>
    <message>
        <source>Struttura oltre le misure del disegno</source>
        <translation>Structure beyond the measures of a drawing</translation>
    </message>
    <message>
        <source>Struttura troppo grande: %1 elementi</source>
        <translation>Structure too large: %1 elements</translation>
    </message>
</context>
<context>
    <name>DialogObjRot</name>
    <message>
        <source>ObjRot</source>
        <translation>ObjRot</translation>
    </message>
    <message>
        <source>Ruota oggetti contenenti mesh e superfici</source>
        <translation>Turn objects of meshes and surfaces</translation>
    </message>
    <message>
        <source>Angolo di rotazione</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Ruota attorno alla'asse:</source>
        <translation>Turn about the axis:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Errore in introduzione dati</source>
        <translation>Error in the data entered</translation>
    </message>
    <message>
        <source>Sono presenti elementi che non possono essere ruotati correttamente!</source>
        <translation>The object holds elements that cannot be turned correctly!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Errore lettura FrameBuffer: %1</source>
        <translation>Error reading the frame buffer: %1</translation>
    </message>
    <message>
        <source>Memoria insufficiente per creare l&apos;immagine</source>
        <translation>Not enough memory to create the image</translation>
    </message>
    <message>
        <source>Errore: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Errore sconosciuto durante la cattura dell&apos;immagine</source>
        <translation>Unknown error while capturing the image</translation>
    </message>
</context>
<context>
    <name>Immagini3D</name>
    <message>
        <source>Esporta immagine</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Floor and Roof</source>
        <translation>Floor and Roof</translation>
    </message>
    <message>
        <source>Rotazione Oggetto</source>
        <translation>Object Rotation</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>devi selezionare un solo oggetto</source>
        <translation>select one object only</translation>
    </message>
    <message>
        <source>L'elemento selezionato non è un oggetto</source>
        <translation>The selected element is not an object</translation>
    </message>
</context>
<context>
    <name>WindowComputo</name>
    <message>
        <source>Computo</source>
        <translation>Bill of quantities</translation>
    </message>
    <message>
        <source>Considera elementi di:</source>
        <translation>Take elements of:</translation>
    </message>
    <message>
        <source>intero disegno</source>
        <translation>whole drawing</translation>
    </message>
    <message>
        <source>solo piani visibili</source>
        <translation>visible floors only</translation>
    </message>
    <message>
        <source>solo piano attivo</source>
        <translation>active floor only</translation>
    </message>
    <message>
        <source>Compatta contenuto oggetti</source>
        <translation>Compact object contents</translation>
    </message>
    <message>
        <source>Solo sub-totali per categoria</source>
        <translation>Subtotals per category only</translation>
    </message>
    <message>
        <source>Anche sub totali per tipo di computazione</source>
        <translation>Also subtotals per computation kind</translation>
    </message>
    <message>
        <source>Limite vuoto per pieno</source>
        <translation>Solid-for-void limit</translation>
    </message>
    <message>
        <source>Genera computo</source>
        <translation>Generate bill</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Esporta TXT</source>
        <translation>Export TXT</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Esporta ODF</source>
        <translation>Export ODF</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copia TAB</source>
        <translation>Copy TAB</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Una Sup.</source>
        <translation>One surf.</translation>
    </message>
    <message>
        <source>Sup. impronta</source>
        <translation>Footprint</translation>
    </message>
    <message>
        <source>Sup. inferiore</source>
        <translation>Lower surf.</translation>
    </message>
    <message>
        <source>Sup. supeiore</source>
        <translation>Upper surf.</translation>
    </message>
    <message>
        <source>Due superf.</source>
        <translation>Two surf.</translation>
    </message>
    <message>
        <source>Sup. fianchi</source>
        <translation>Side surf.</translation>
    </message>
    <message>
        <source>Sup.totale</source>
        <translation>Total surf.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Categ.</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Computazione.</source>
        <translation>Computation.</translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>U.M.</source>
        <translation>U.M.</translation>
    </message>
    <message>
        <source>Tipo             Codice        Categ.        Insieme       Materiale     Computazione       Quantità U.M.</source>
        <translation>Type             Code          Categ.        Set           Material      Computation        Quantity U.M.</translation>
    </message>
    <message>
        <source>SUB-TOTALI (per Categoria)</source>
        <translation>SUBTOTALS (per Category)</translation>
    </message>
    <message>
        <source>SUB-TOTALI (per Tipo di Computazione)</source>
        <translation>SUBTOTALS (per Computation Kind)</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Esporta formato testo</source>
        <translation>Export as text</translation>
    </message>
    <message>
        <source>Esporta Open Office</source>
        <translation>Export Open Office</translation>
    </message>
    <message>
        <source>Esporta formato CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>Non posso scrivere il file %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>Piano:</source>
        <translation>Floor:</translation>
    </message>
    <message>
        <source>Contenuto oggetto:</source>
        <translation>Object contents:</translation>
    </message>
    <message>
        <source>Strato</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Strato apertura</source>
        <translation>Layer opening</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Parallellepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cono</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Verifica R.A.I</source>
        <translation>Lighting ratio check</translation>
    </message>
    <message>
        <source>Verifica RAI</source>
        <translation>Lighting ratio check</translation>
    </message>
    <message>
        <source>RAGGRUPPAMENTO E CALCOLO R.A.I. (%1)</source>
        <translation>ROOMS AND LIGHTING RATIO (%1)</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Sup. Calp.(mq)</source>
        <translation>Floor (m2)</translation>
    </message>
    <message>
        <source>Sup. Illu.(mq)</source>
        <translation>Lit (m2)</translation>
    </message>
    <message>
        <source>R.A.I.</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Sup. Calp. 0</source>
        <translation>Floor 0</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogSuperRot</name>
    <message>
        <source>SuperRot</source>
        <translation>SuperRot</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa funzione genera un solido di rotazione partendo da una selezione di elementi grafici composti da curve, poligoni e linee. E&apos; necessario che ci sia almeno un elemento selezionato&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This function makes a solid of revolution from a selection of drawing elements made of curves, polygons and lines. At least one element must be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tornitura di curve, poligoni e segmenti selezionati attorno all&apos;origine globale o locale</source>
        <translation>Turning of the selected curves, polygons and segments about the global or local origin</translation>
    </message>
    <message>
        <source>Numero parti circonferenza</source>
        <translation>Parts of the circle</translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>Angolo inclinazione</source>
        <translation>Inclination angle</translation>
    </message>
    <message>
        <source>Dislivello</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>Asse di rotazione</source>
        <translation>Axis of rotation</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Nessun elemento generatore selezionato.</source>
        <translation>No generating element selected.</translation>
    </message>
    <message>
        <source>Seleziona linee, curve o poligoni prima di eseguire SuperRot</source>
        <translation>Select lines, curves or polygons before running SuperRot</translation>
    </message>
    <message>
        <source>Solido oltre le misure del disegno</source>
        <translation>Solid past the measures of the drawing</translation>
    </message>
</context>
<context>
    <name>DialogSuperRailing</name>
    <message>
        <source>SuperRailing</source>
        <translation>SuperRailing</translation>
    </message>
    <message>
        <source>Creazione di una ringhiera in base alla lunghezza e all&apos;inclinazione</source>
        <translation>Railing made from its length and slope</translation>
    </message>
    <message>
        <source>Ringhiera</source>
        <translation>Railing</translation>
    </message>
    <message>
        <source>A-Altezza ringhiera</source>
        <translation>A-Railing height</translation>
    </message>
    <message>
        <source>B-Corrente superiore</source>
        <translation>B-Top rail</translation>
    </message>
    <message>
        <source>C-Corrente inferiore</source>
        <translation>C-Bottom rail</translation>
    </message>
    <message>
        <source>D-Lunghezza</source>
        <translation>D-Length</translation>
    </message>
    <message>
        <source>E-Angolo</source>
        <translation>E-Angle</translation>
    </message>
    <message>
        <source>Elementi</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>F-Interasse verticali</source>
        <translation>F-Spacing of the vertical bars</translation>
    </message>
    <message>
        <source>G-Dimensione verticali</source>
        <translation>G-Size of the vertical bars</translation>
    </message>
    <message>
        <source>H-Interasse inclinati</source>
        <translation>H-Spacing of the sloped bars</translation>
    </message>
    <message>
        <source>I-Dimensione inclinati</source>
        <translation>I-Size of the sloped bars</translation>
    </message>
    <message>
        <source>Corrimano e correnti</source>
        <translation>Handrail and rails</translation>
    </message>
    <message>
        <source>J-Larghezza corrimano</source>
        <translation>J-Handrail width</translation>
    </message>
    <message>
        <source>K-Altezza Corrimano</source>
        <translation>K-Handrail height</translation>
    </message>
    <message>
        <source>L-Larghezza corrente</source>
        <translation>L-Rail width</translation>
    </message>
    <message>
        <source>M-Altezza corrente</source>
        <translation>M-Rail height</translation>
    </message>
    <message>
        <source>Montanti</source>
        <translation>Posts</translation>
    </message>
    <message>
        <source>N-Dimensione</source>
        <translation>N-Size</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Corrimano</source>
        <translation>Handrail</translation>
    </message>
    <message>
        <source>Railing</source>
        <translation>Railing</translation>
    </message>
    <message>
        <source>Ringhiera oltre le misure del disegno</source>
        <translation>Railing past the measures of the drawing</translation>
    </message>
    <message>
        <source>Ringhiera troppo grande: %1 elementi</source>
        <translation>Railing too large: %1 members</translation>
    </message>
</context>
<context>
    <name>DialogRicampionaImmagine</name>
    <message>
        <source>Ricampiona immagine</source>
        <translation>Resample picture</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Modificata</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Dimenioni reali X:</source>
        <translation>Real size X:</translation>
    </message>
    <message>
        <source> Y:</source>
        <translation> Y:</translation>
    </message>
    <message>
        <source>Dimenioni Pixel X:</source>
        <translation>Pixel size X:</translation>
    </message>
    <message>
        <source>N. Pixel:</source>
        <translation>Pixel count:</translation>
    </message>
    <message>
        <source>Risuluzione:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Bit colore:</source>
        <translation>Colour bits:</translation>
    </message>
    <message>
        <source>MByte:</source>
        <translation>MByte:</translation>
    </message>
    <message>
        <source>Bianco e nero</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Livelli di grigio</source>
        <translation>Grey levels</translation>
    </message>
    <message>
        <source>Colori non modificati</source>
        <translation>Colours unchanged</translation>
    </message>
    <message>
        <source>Errore nei dati. L'operazione è annullata</source>
        <translation>Invalid data. The operation is cancelled</translation>
    </message>
    <message>
        <source>L'immagine ricampionata avrebbe %1 pixel: il massimo è %2. L'operazione è annullata</source>
        <translation>The resampled picture would have %1 pixels: the maximum is %2. The operation is cancelled</translation>
    </message>
    <message>
        <source>Modifica immagine</source>
        <translation>Modify picture</translation>
    </message>
</context>
<context>
    <name>DialogContrasto</name>
    <message>
        <source>Modifica contrasto</source>
        <translation>Adjust contrast</translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrasto</source>
        <translation>Contrast</translation>
    </message>
</context>
<context>
    <name>DialogCategorie</name>
    <message>
        <source>Categorie</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&lt;Nessuna&gt;</source>
        <translation>&lt;None&gt;</translation>
    </message>
    <message>
        <source>%1 esiste già. Operazione annullata.</source>
        <translation>%1 already exists. Operation cancelled.</translation>
    </message>
</context>
<context>
    <name>DialogInsieme</name>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&lt;Nessuno&gt;</source>
        <translation>&lt;None&gt;</translation>
    </message>
    <message>
        <source>%1 esiste già. Operazione annullata.</source>
        <translation>%1 already exists. Operation cancelled.</translation>
    </message>
</context>
<context>
    <name>PrintLayoutWindow</name>
    <message>
        <source>Seleziona un piano</source>
        <translation>Select a floor</translation>
    </message>
    <message>
        <source>Devi selezionare un solo piano</source>
        <translation>You must select one floor only</translation>
    </message>
    <message>
        <source>Non è statp inserito il nome della tavola</source>
        <translation>The name of the sheet was not entered</translation>
    </message>
    <message>
        <source>Layout di stampa</source>
        <translation>Print layout</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>scala:</source>
        <translation>scale:</translation>
    </message>
    <message>
        <source>Mostra pagine</source>
        <translation>Show pages</translation>
    </message>
    <message>
        <source>Cambia il piano selezionato</source>
        <translation>Change the selected floor</translation>
    </message>
    <message>
        <source>Cambia piano</source>
        <translation>Change floor</translation>
    </message>
    <message>
        <source>+ Piano</source>
        <translation>+ Floor</translation>
    </message>
    <message>
        <source>Tavole</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Tavola</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>DWG-DXF ...</source>
        <translation>DWG-DXF ...</translation>
    </message>
    <message>
        <source>DWG</source>
        <translation>DWG</translation>
    </message>
    <message>
        <source>Esporta in DWG-DXF-DWF</source>
        <translation>Export to DWG-DXF-DWF</translation>
    </message>
    <message>
        <source>Esporta tavola in DWG, DXF, DWF</source>
        <translation>Export sheet to DWG, DXF, DWF</translation>
    </message>
    <message>
        <source>Immagine ...</source>
        <translation>Image ...</translation>
    </message>
    <message>
        <source>Esporta tavola come Immagine</source>
        <translation>Export sheet as image</translation>
    </message>
    <message>
        <source> PDF ...</source>
        <translation> PDF ...</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Porta sopra</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Porta sotto</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation>Drawing size</translation>
    </message>
    <message>
        <source>SVG ...</source>
        <translation>SVG ...</translation>
    </message>
    <message>
        <source>Esporta in formato SVG</source>
        <translation>Export as SVG</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Aggiorna la tavola</source>
        <translation>Refresh the sheet</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Real size</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Zoom selezione</source>
        <translation>Zoom to selection</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Riporta dentro</source>
        <translation>Bring inside</translation>
    </message>
    <message>
        <source>Riporta il piano selezionato all'interno del foglio</source>
        <translation>Bring the selected floor back onto the sheet</translation>
    </message>
    <message>
        <source>Cambia piano selezionato</source>
        <translation>Change selected floor</translation>
    </message>
    <message>
        <source>Duplica tavola</source>
        <translation>Duplicate sheet</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Stampa non riuscita</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Stampa in modo vettoriale</source>
        <translation>Printing as vectors</translation>
    </message>
    <message>
        <source>Stampo......</source>
        <translation>Printing......</translation>
    </message>
    <message>
        <source>Non posso scrivere il file %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>All files (*.*);</source>
        <translation>All files (*.*);</translation>
    </message>
    <message>
        <source>Esporta come</source>
        <translation>Export as</translation>
    </message>
    <message>
        <source>File non aperto</source>
        <translation>File not opened</translation>
    </message>
    <message>
        <source>File vuoto</source>
        <translation>Empty file</translation>
    </message>
    <message>
        <source>Ci sono piani impaginati con lo stesso nome.
L&apos;esportazione non è possibile.</source>
        <translation>Some placed floors have the same name.
The export is not possible.</translation>
    </message>
</context>
<context>
    <name>DialogStoStampando</name>
    <message>
        <source>Preparazione tavola ...</source>
        <translation>Preparing sheet ...</translation>
    </message>
</context>
<context>
    <name>GeminiImageGenerator</name>
    <message>
        <source>L'indirizzo del servizio di immagini non è valido.</source>
        <translation>The address of the image service is not valid.</translation>
    </message>
    <message>
        <source>Il servizio di immagini non ha risposto entro due minuti.</source>
        <translation>The image service did not answer within two minutes.</translation>
    </message>
    <message>
        <source>La chiave AI è stata rifiutata dal servizio (HTTP %1): inseriscila di nuovo con &quot;Chiave AI&quot;.</source>
        <translation>The service refused the AI key (HTTP %1): enter it again with &quot;AI key&quot;.</translation>
    </message>
    <message>
        <source>Il servizio di immagini ha risposto con un errore (HTTP %1).</source>
        <translation>The image service answered with an error (HTTP %1).</translation>
    </message>
    <message>
        <source>Il servizio di immagini non è raggiungibile: %1</source>
        <translation>The image service cannot be reached: %1</translation>
    </message>
    <message>
        <source>La risposta del servizio non contiene un'immagine.</source>
        <translation>The service's answer holds no picture.</translation>
    </message>
</context>
<context>
    <name>DialogAIApiKey</name>
    <message>
        <source>Attivazione chiave AI</source>
        <translation>AI key activation</translation>
    </message>
    <message>
        <source>Introduci la chiave per attivare le funzioni di Intelligenza Artificiale</source>
        <translation>Enter the key to enable the Artificial Intelligence functions</translation>
    </message>
    <message>
        <source>La chiave non è stata salvata: %1</source>
        <translation>The key was not saved: %1</translation>
    </message>
</context>
<context>
    <name>DialogPromtAI</name>
    <message>
        <source>Prompt AI</source>
        <translation>AI prompt</translation>
    </message>
    <message>
        <source>Introduci un testo per indicare all'intelligenza artificiale come modificare l'immagine selezionata</source>
        <translation>Enter a text telling the artificial intelligence how to change the selected picture</translation>
    </message>
</context>
<context>
    <name>DialogExportDxfDwg</name>
    <message>
        <source>Esporta DWG/DXF/DWF</source>
        <translation>Export DWG/DXF/DWF</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Versione:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Formato immagini:</source>
        <translation>Image format:</translation>
    </message>
    <message>
        <source>Converti:</source>
        <translation>Convert:</translation>
    </message>
    <message>
        <source>Facce</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>Poligoni 3D</source>
        <translation>3D polygons</translation>
    </message>
    <message>
        <source>Questo formato non può essere scritto in questa versione</source>
        <translation>This format cannot be written by this version</translation>
    </message>
</context>
<context>
    <name>DialogDocfa</name>
    <message>
        <source>Scala 1/</source>
        <translation>Scale 1/</translation>
    </message>
    <message>
        <source>Foglio:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>Valore non valido</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>DialogSuperPipe</name>
    <message>
        <source>SuperPipe</source>
        <translation>SuperPipe</translation>
    </message>
    <message>
        <source>Estrusione di curve, poligoni e linee lungo i bordi di un solaio o di un tetto</source>
        <translation>Extrusion of curves, polygons and lines along the edges of a slab or a roof</translation>
    </message>
    <message>
        <source>Sezione generante</source>
        <translation>Generating section</translation>
    </message>
    <message>
        <source>Sempre verticale</source>
        <translation>Always upright</translation>
    </message>
    <message>
        <source>Sempre perpendicolare al percorso</source>
        <translation>Always square to the path</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chiusure terminali</source>
        <translation>End caps</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
Seleziona un solo solaio o tetto e almeno un elemento curva, poligono o linea</source>
        <translation>Invalid selected elements.
Select one slab or roof and at least one curve, polygon or line</translation>
    </message>
</context>
<context>
    <name>DialogSuper2Dto3D</name>
    <message>
        <source>Super2Dto3D</source>
        <translation>Super2Dto3D</translation>
    </message>
    <message>
        <source>Converte linee, curve e poligoni in un modello 3D</source>
        <translation>Converts lines, curves and polygons into a 3D model</translation>
    </message>
    <message>
        <source>Spessore convenzionale</source>
        <translation>Conventional thickness</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Orientamento</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>verticale</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Error in the data entered. Operation not carried out</translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
Seleziona almeno una linea, una curva o un poligono</source>
        <translation>Invalid selected elements.
Select at least one line, curve or polygon</translation>
    </message>
</context>
<context>
    <name>DialogExportIFC</name>
    <message>
        <source>Esporta IFC</source>
        <translation>Export IFC</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Ifc2x3 </source>
        <translation>Ifc2x3 </translation>
    </message>
    <message>
        <source>Ifc4</source>
        <translation>Ifc4</translation>
    </message>
    <message>
        <source>Ifc4x3</source>
        <translation>Ifc4x3</translation>
    </message>
    <message>
        <source>Ifc4x4</source>
        <translation>Ifc4x4</translation>
    </message>
</context>
<context>
    <name>ExportIFC</name>
    <message>
        <source>Errore nella scrittura del file: %1</source>
        <translation>Error writing the file: %1</translation>
    </message>
    <message>
        <source>Entità %1 assente dallo schema</source>
        <translation>Entity %1 missing from the schema</translation>
    </message>
    <message>
        <source>%1: muro da (%2, %3) a (%4, %5)</source>
        <translation>%1: wall from (%2, %3) to (%4, %5)</translation>
    </message>
    <message>
        <source>(nessuna classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <source>Elementi non esportati: %1. La loro classe IFC manca nello schema o non è un elemento.</source>
        <translation>Elements not exported: %1. Their IFC class is missing from the schema or is not an element.</translation>
    </message>
    <message>
        <source>Con questi muri mancano anche le loro aperture:</source>
        <translation>With these walls their openings are missing too:</translation>
    </message>
</context>
<context>
    <name>DialogImportPdf</name>
    <message>
        <source>Importa Pdf</source>
        <translation>Import PDF</translation>
    </message>
    <message>
        <source>Scala riferimento:</source>
        <translation>Reference scale:</translation>
    </message>
    <message>
        <source>Risoluzione trasformazione:</source>
        <translation>Conversion resolution:</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Pagina:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Sfondo Opaco</source>
        <translation>Opaque background</translation>
    </message>
</context>
<context>
    <name>convertPdfToRaster</name>
    <message>
        <source>La pagina %1 del PDF %2 non è stata resa: %3</source>
        <translation>Page %1 of the PDF %2 was not rendered: %3</translation>
    </message>
    <message>
        <source>La pagina %1 del PDF %2 richiede più memoria di quanta ne sia concessa: non è stata resa</source>
        <translation>Page %1 of the PDF %2 needs more memory than it is allowed: it was not rendered</translation>
    </message>
    <message>
        <source>Il PDF %1 è protetto da password</source>
        <translation>The PDF %1 is password protected</translation>
    </message>
    <message>
        <source>La pagina %1 a %2 dpi sarebbe di %3 x %4 pixel: troppo grande</source>
        <translation>Page %1 at %2 dpi would be %3 x %4 pixels: too large</translation>
    </message>
</context>
<context>
    <name>DialogImmaginiInScala</name>
    <message>
        <source>Impossibile eliminare %1</source>
        <translation>Cannot delete %1</translation>
    </message>
    <message>
        <source>Il nome del file non indica la larghezza in metri</source>
        <translation>The file name does not give the width in metres</translation>
    </message>
</context>
<context>
    <name>DialogFandrel</name>
    <message>
        <source>Fandrel</source>
        <translation>Fandrel</translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Impossibile preparare i punti per il Fandrel: %1</source>
        <translation>Cannot prepare the points for Fandrel: %1</translation>
    </message>
</context>
<context>
    <name>DialogOrvenne</name>
    <message>
        <source>Orvenne</source>
        <translation>Orvenne</translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Il programma delle mappe non è installato: %1</source>
        <translation>The map program is not installed: %1</translation>
    </message>
    <message>
        <source>nessun percorso</source>
        <translation>no path</translation>
    </message>
    <message>
        <source>Impossibile avviare il programma delle mappe %1: %2</source>
        <translation>Cannot start the map program %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogParametriTrasformazione</name>
    <message>
        <source>Parametri trasformazione</source>
        <translation>Transform parameters</translation>
    </message>
    <message>
        <source>Trasformazione</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Coefficiente di scala X</source>
        <translation>X scale factor</translation>
    </message>
    <message>
        <source>Coefficiente di scala Y</source>
        <translation>Y scale factor</translation>
    </message>
    <message>
        <source>Dimensione X:</source>
        <translation>X size:</translation>
    </message>
    <message>
        <source>Dimensione Y:</source>
        <translation>Y size:</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Opaco</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Centro Rotazione/Scalatura:</source>
        <translation>Centre of rotation/scaling:</translation>
    </message>
    <message>
        <source>Baricentro</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
</context>
<context>
    <name>HiddenLine</name>
    <message>
        <source>Memoria insufficiente per la vista vettoriale</source>
        <translation>Not enough memory for the vector view</translation>
    </message>
</context>
<context>
    <name>OSPRayViewerMain</name>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Num. riflessioni</source>
        <translation>Reflections</translation>
    </message>
    <message>
        <source>Num. iterazioni</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Qualità del rendering</source>
        <translation>Rendering quality</translation>
    </message>
    <message>
        <source>Rapido</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Alta qualità</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Personalizzato</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Valori correnti</source>
        <translation>Current values</translation>
    </message>
    <message>
        <source>Non è presente un render personalizzato. Verranno utilizzati i parametri del render di default</source>
        <translation>There is no custom render. The default render settings will be used</translation>
    </message>
    <message>
        <source>Start rendering</source>
        <translation>Start rendering</translation>
    </message>
    <message>
        <source>Stop rendering</source>
        <translation>Stop rendering</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Preferenze</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Cambia Mat</source>
        <translation>Change Mat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copia ...</source>
        <translation>Copy ...</translation>
    </message>
    <message>
        <source>Centra</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Preferenze ...</source>
        <translation>Preferences ...</translation>
    </message>
    <message>
        <source>Materali ...</source>
        <translation>Materials ...</translation>
    </message>
    <message>
        <source>Cambia materiali ...</source>
        <translation>Change materials ...</translation>
    </message>
    <message>
        <source>Sto generando il rendering...</source>
        <translation>Rendering...</translation>
    </message>
    <message>
        <source>Sto terminando...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>Il render è stato copiato sulla pianta</source>
        <translation>The render has been copied onto the plan</translation>
    </message>
    <message>
        <source>Il render è stato salvato sul disco</source>
        <translation>The render has been saved to disk</translation>
    </message>
    <message>
        <source>Render Terminato</source>
        <translation>Render finished</translation>
    </message>
    <message>
        <source>Immagine non esportata!</source>
        <translation>Image not exported!</translation>
    </message>
    <message>
        <source>Esporta immagine</source>
        <translation>Export image</translation>
    </message>
</context>
<context>
    <name>DialogPrefOspray</name>
    <message>
        <source>Preferenze rendering</source>
        <translation>Rendering preferences</translation>
    </message>
    <message>
        <source>Render:</source>
        <translation>Renderer:</translation>
    </message>
    <message>
        <source>PathTracer</source>
        <translation>PathTracer</translation>
    </message>
    <message>
        <source>SciVis</source>
        <translation>SciVis</translation>
    </message>
    <message>
        <source>Tipo di rendering</source>
        <translation>Rendering type</translation>
    </message>
    <message>
        <source>Opzioni Immagini</source>
        <translation>Image options</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Dimensioni immagine  (pixel)</source>
        <translation>Image size  (pixels)</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Numero massimo iterazioni:</source>
        <translation>Maximum iterations:</translation>
    </message>
    <message>
        <source>Riduzione rumore</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Dettaglio dell'immagine (pixelSamples):</source>
        <translation>Image detail (pixelSamples):</translation>
    </message>
    <message>
        <source>(1-64)</source>
        <translation>(1-64)</translation>
    </message>
    <message>
        <source>Soglia di qualità dell'immagine:</source>
        <translation>Image quality threshold:</translation>
    </message>
    <message>
        <source>(0.0-10.0)</source>
        <translation>(0.0-10.0)</translation>
    </message>
    <message>
        <source>Illuminazione</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Numero massimo di riflessioni della luce:</source>
        <translation>Maximum light reflections:</translation>
    </message>
    <message>
        <source>Numero massimo  di riflessioni non speculari</source>
        <translation>Maximum  non-specular reflections</translation>
    </message>
    <message>
        <source>(1-32)</source>
        <translation>(1-32)</translation>
    </message>
    <message>
        <source>Ottimizzazione dei rimbalzi della luce:</source>
        <translation>Light bounce optimisation:</translation>
    </message>
    <message>
        <source>(1-10)</source>
        <translation>(1-10)</translation>
    </message>
    <message>
        <source>Qualità dell'illuminazione (lightSamples)</source>
        <translation>Lighting quality (lightSamples)</translation>
    </message>
    <message>
        <source>(-1-32)</source>
        <translation>(-1-32)</translation>
    </message>
    <message>
        <source>Soglia di contributo della luce </source>
        <translation>Light contribution threshold </translation>
    </message>
    <message>
        <source>(0.000 - 1)</source>
        <translation>(0.000 - 1)</translation>
    </message>
    <message>
        <source>Rendering SciVis</source>
        <translation>SciVis rendering</translation>
    </message>
    <message>
        <source>Ombre portate </source>
        <translation>Cast shadows </translation>
    </message>
    <message>
        <source>Precisione delle ombre morbide:</source>
        <translation>Soft shadow precision:</translation>
    </message>
    <message>
        <source>(0-64)</source>
        <translation>(0-64)</translation>
    </message>
    <message>
        <source>Qualità dei dettagli volumetrici :</source>
        <translation>Volume detail quality :</translation>
    </message>
    <message>
        <source>(0.001 - 2)</source>
        <translation>(0.001 - 2)</translation>
    </message>
</context>
<context>
    <name>DialogImageOptOspary</name>
    <message>
        <source>Preferenze immagine</source>
        <translation>Image preferences</translation>
    </message>
    <message>
        <source>Esposizione :</source>
        <translation>Exposure :</translation>
    </message>
    <message>
        <source>Quantità di luce per unità di area</source>
        <translation>Amount of light per unit area</translation>
    </message>
    <message>
        <source>Contrasto :</source>
        <translation>Contrast :</translation>
    </message>
    <message>
        <source>Contrasto (punta della curva); tipicamente è in [1-2]</source>
        <translation>Contrast (toe of the curve); typically in [1-2]</translation>
    </message>
    <message>
        <source>Compressione toni</source>
        <translation>Tone compression</translation>
    </message>
    <message>
        <source>Evidenziare la compressione (spalla della curva); in genere è in [0,9-1]</source>
        <translation>Highlight compression (shoulder of the curve); typically in [0.9-1]</translation>
    </message>
    <message>
        <source>Livello medio in</source>
        <translation>Mid level in</translation>
    </message>
    <message>
        <source>Livello medio di ingresso di ancoraggio; default è 18% grigio</source>
        <translation>Mid-level anchor input; default is 18% grey</translation>
    </message>
    <message>
        <source>Livello intermedio out</source>
        <translation>Mid level out</translation>
    </message>
    <message>
        <source>Output di livello intermedio; default è 18% grigio</source>
        <translation>Mid-level output; default is 18% grey</translation>
    </message>
    <message>
        <source>Max ingresso HDR</source>
        <translation>HDR input max</translation>
    </message>
    <message>
        <source>Massimo ingresso HDR che non è tagliato</source>
        <translation>Maximum HDR input that is not clipped</translation>
    </message>
    <message>
        <source> Trasformazioni Aces Color</source>
        <translation> ACES colour transforms</translation>
    </message>
    <message>
        <source>Applica le trasformazioni di colore ACES</source>
        <translation>Apply the ACES colour transforms</translation>
    </message>
</context>
<context>
    <name>CampiRealiOspray</name>
    <message>
        <source>Valore non valido</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>DialogImportPdfOptions</name>
    <message>
        <source>Parametri PDF</source>
        <translation>PDF parameters</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Scala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Rotazione:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Dati Pdf</source>
        <translation>PDF data</translation>
    </message>
    <message>
        <source>Geometria vettoriale</source>
        <translation>Vector geometry</translation>
    </message>
    <message>
        <source>Riempimenti Solido</source>
        <translation>Solid fills</translation>
    </message>
    <message>
        <source>Testi True Type</source>
        <translation>TrueType texts</translation>
    </message>
    <message>
        <source>Immagini Raster</source>
        <translation>Raster images</translation>
    </message>
    <message>
        <source>Oggetti ombreggianti</source>
        <translation>Shaded objects</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation>Import options</translation>
    </message>
    <message>
        <source>Unisci segmenti di linea e di arco</source>
        <translation>Join line and arc segments</translation>
    </message>
    <message>
        <source>Converti riempimenti in hatches</source>
        <translation>Convert fills to hatches</translation>
    </message>
    <message>
        <source>Usa proprietà degli spessori delle linee</source>
        <translation>Use line weight properties</translation>
    </message>
    <message>
        <source>Ottimizzazione 2D</source>
        <translation>2D optimisation</translation>
    </message>
    <message>
        <source>Usa RGB color</source>
        <translation>Use RGB colour</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>Bordo pagina</source>
        <translation>Page border</translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>ConvertiPdf</name>
    <message>
        <source>La pagina %1 richiede più di %2 secondi per essere letta: non è stata importata</source>
        <translation>Page %1 takes more than %2 seconds to read: it was not imported</translation>
    </message>
    <message>
        <source>La pagina %1 annida dei moduli più di %2 livelli; moduli non importati, con quanto contengono: %3</source>
        <translation>Page %1 nests forms more than %2 levels deep; forms not imported, with all they hold: %3</translation>
    </message>
    <message>
        <source>La pagina %1 farebbe più di %2 segmenti, più di quanti ne stiano nella memoria di questo computer (%3): non è stata importata</source>
        <translation>Page %1 would make more than %2 segments, more than this computer&apos;s memory holds (%3): it was not imported</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>PdfImportResult: %1</source>
        <translation>PdfImportResult: %1</translation>
    </message>
</context>
<context>
    <name>DialogFastPrint</name>
    <message>
        <source>Stampa diretta</source>
        <translation>Direct print</translation>
    </message>
    <message>
        <source>Stampante:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Foglio:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation>Orientation:</translation>
    </message>
</context>
<context>
    <name>DialogImport3DModel</name>
    <message>
        <source>Importa Modello 3D</source>
        <translation>Import 3D Model</translation>
    </message>
    <message>
        <source>Unità di misura:</source>
        <translation>Unit of measure:</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Chilometri (km)</source>
        <translation>Kilometres (km)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Piedi Frazionari</source>
        <translation>Fractional feet</translation>
    </message>
    <message>
        <source>Asse verticale :</source>
        <translation>Vertical axis:</translation>
    </message>
    <message>
        <source>Smussa bordi</source>
        <translation>Smooth edges</translation>
    </message>
    <message>
        <source>Compatta mesh per materiale</source>
        <translation>Join meshes by material</translation>
    </message>
</context>
<context>
    <name>import3DModel</name>
    <message>
        <source>Il modello dichiara più elementi di quanti il file ne contenga: non è stato letto</source>
        <translation>The model declares more elements than the file holds: it was not read</translation>
    </message>
    <message>
        <source>Il modello richiede più di %1 MiB di memoria: non è stato letto</source>
        <translation>The model needs more than %1 MiB of memory: it was not read</translation>
    </message>
    <message>
        <source>Ifc Files (*.ifc)</source>
        <translation>IFC files (*.ifc)</translation>
    </message>
    <message>
        <source>3D files (%1);;All files (*.*)</source>
        <translation>3D files (%1);;All files (*.*)</translation>
    </message>
    <message>
        <source>Apri IFC</source>
        <translation>Open IFC</translation>
    </message>
    <message>
        <source>Importa modello 3D</source>
        <translation>Import 3D model</translation>
    </message>
</context>
<context>
    <name>ProcessoAiutante</name>
    <message>
        <source>leggerlo richiedeva più tempo di quanto gli è concesso</source>
        <translation>reading it took longer than it is allowed</translation>
    </message>
    <message>
        <source>Programma di lettura mancante: %1</source>
        <translation>Reader program missing: %1</translation>
    </message>
    <message>
        <source>Il programma di lettura non parte: %1</source>
        <translation>The reader program does not start: %1</translation>
    </message>
    <message>
        <source>Il programma di lettura si è interrotto su questo file</source>
        <translation>The reader program broke down on this file</translation>
    </message>
    <message>
        <source>Il programma di lettura è uscito con %1</source>
        <translation>The reader program exited with %1</translation>
    </message>
</context>
<context>
    <name>LetturaScena3D</name>
    <message>
        <source>Dati del modello danneggiati</source>
        <translation>Damaged model data</translation>
    </message>
</context>
<context>
    <name>Dialog3DParam</name>
    <message>
        <source>Parametri 3D</source>
        <translation>3D Parameters</translation>
    </message>
    <message>
        <source>Aggiornamento interattivo</source>
        <translation>Interactive update</translation>
    </message>
    <message>
        <source>Visibile solo piano attivo</source>
        <translation>Active floor only</translation>
    </message>
    <message>
        <source>Ombre proiettate</source>
        <translation>Cast shadows</translation>
    </message>
</context>
<context>
    <name>DialogSeguiPercorso</name>
    <message>
        <source>Segui percorso</source>
        <translation>Follow path</translation>
    </message>
    <message>
        <source>Segui poligono selezionato</source>
        <translation>Follow the selected polygon</translation>
    </message>
    <message>
        <source>Velocità al secondo</source>
        <translation>Speed per second</translation>
    </message>
    <message>
        <source>Altezza punto di vista</source>
        <translation>Eye height</translation>
    </message>
    <message>
        <source>Gira attorno al punto osservato</source>
        <translation>Orbit the observed point</translation>
    </message>
    <message>
        <source>FIlmato</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>Frame al secondo</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Portrait</translation>
    </message>
</context>
<context>
    <name>DialogDimensioniDisegno</name>
    <message>
        <source>Dimensioni Disegno</source>
        <translation>Drawing size</translation>
    </message>
    <message>
        <source>Stampante:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Numero di pagine:</source>
        <translation>Number of pages:</translation>
    </message>
    <message>
        <source>Stampa diretta</source>
        <translation>Direct print</translation>
    </message>
    <message>
        <source>Al momento della stampa non apre la finestra delle opzioni e utilizza direttamente i valori impostati in questa finestra</source>
        <translation>When printing, the options window is not opened and the values set in this window are used directly</translation>
    </message>
    <message>
        <source>Stampa vettoriale</source>
        <translation>Vector print</translation>
    </message>
</context>
<context>
    <name>DialogTavole</name>
    <message>
        <source>Gestione tavole</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Nuova tavola</source>
        <translation>New sheet</translation>
    </message>
    <message>
        <source>Duplica tavola</source>
        <translation>Duplicate sheet</translation>
    </message>
    <message>
        <source>Non è stato inserito il nome della nuova tavola</source>
        <translation>The name of the new sheet was not entered</translation>
    </message>
</context>
<context>
    <name>DialogDuplicaTavola</name>
    <message>
        <source>Duplica tavola</source>
        <translation>Duplicate sheet</translation>
    </message>
    <message>
        <source>Nome della nuova tavola</source>
        <translation>Name of the new sheet</translation>
    </message>
</context>
<context>
    <name>DialogAggiungiPianoImpaginazione</name>
    <message>
        <source>Aggiungi Piano </source>
        <translation>Add floor </translation>
    </message>
    <message>
        <source>Aggiungi un piano:</source>
        <translation>Add a floor:</translation>
    </message>
</context>
<context>
    <name>DialogCambiaPiano</name>
    <message>
        <source>Cambia piano</source>
        <translation>Change floor</translation>
    </message>
    <message>
        <source>Piano selezionato</source>
        <translation>Selected floor</translation>
    </message>
    <message>
        <source>Scegli nuovo piano</source>
        <translation>Choose the new floor</translation>
    </message>
</context>
<context>
    <name>CExportAssimp3D</name>
    <message>
        <source>Not format available</source>
        <translation>Not format available</translation>
    </message>
    <message>
        <source>Unkonwn format</source>
        <translation>Unkonwn format</translation>
    </message>
    <message>
        <source>Errore: nodo radice nullo</source>
        <translation>Error: null root node</translation>
    </message>
    <message>
        <source>Errore: nessuna mesh nella scena</source>
        <translation>Error: no mesh in the scene</translation>
    </message>
    <message>
        <source>Errore: nessuna mesh collegata al nodo radice</source>
        <translation>Error: no mesh linked to the root node</translation>
    </message>
    <message>
        <source>Errore durante l&apos;esportazione:
%1</source>
        <translation>Error during the export:
%1</translation>
    </message>
</context>
<context>
    <name>CExportObj</name>
    <message>
        <source>Non posso creare il file dei materiali</source>
        <translation>Cannot create the materials file</translation>
    </message>
    <message>
        <source>Non posso creare il file obj</source>
        <translation>Cannot create the obj file</translation>
    </message>
</context>
<context>
    <name>OSPRayWorker</name>
    <message>
        <source>Sto generando il rendering..... </source>
        <translation>Rendering..... </translation>
    </message>
</context>
<context>
    <name>DialogOSPRayLights</name>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Directional </source>
        <translation>Directional </translation>
    </message>
    <message>
        <source>HDRI</source>
        <translation>HDRI</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Sun-Sky</source>
        <translation>Sun-Sky</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>Accesa</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>importIFC</name>
    <message>
        <source>Errore IFC: %1</source>
        <translation>IFC error: %1</translation>
    </message>
    <message>
        <source>%1 errori della libreria, il primo: %2</source>
        <translation>%1 library errors, the first: %2</translation>
    </message>
    <message>
        <source>IFC: %1 entità non note a IFC++ sono state tralasciate</source>
        <translation>IFC: %1 entities unknown to IFC++ were left out</translation>
    </message>
</context>
<context>
    <name>IfcForme</name>
    <message>
        <source>dati delle forme danneggiati alla riga %1</source>
        <translation>shape data damaged at line %1</translation>
    </message>
</context>
<context>
    <name>DialogPosizioneSole</name>
    <message>
        <source>Posizione Sole</source>
        <translation>Sun position</translation>
    </message>
    <message>
        <source>Luogo</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Latitudine</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Mese</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Gennaio</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Febbraio</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marzo</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Aprile</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maggio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Giugno</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Luglio</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Settembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Ottobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dicembre</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minuto</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Direzione nord</source>
        <translation>North direction</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ora alba</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Ora tramonto</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Durata insolazione</source>
        <translation>Hours of daylight</translation>
    </message>
    <message>
        <source>Spengi le altre luci direzionali</source>
        <translation>Switch off the other directional lights</translation>
    </message>
    <message>
        <source>Errore nei dati. La luce non è stata generata</source>
        <translation>Wrong data. The light was not made</translation>
    </message>
    <message>
        <source>Errore nei dati. Non sono stati salvati</source>
        <translation>Wrong data. Nothing was saved</translation>
    </message>
</context>
<context>
    <name>DialogLuceAnno</name>
    <message>
        <source>Animazione sole</source>
        <translation>Sun animation</translation>
    </message>
    <message>
        <source>Giorno dell&apos;anno</source>
        <translation>Day of the year</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>FIlmato</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>Frame al secondo</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>La vista 3D non ha dato l&apos;immagine del fotogramma %1: il filmato è interrotto.</source>
        <translation>The 3D view gave no image for frame %1: the movie is stopped.</translation>
    </message>
    <message>
        <source>Il fotogramma %1 non è stato salvato: il filmato è interrotto.</source>
        <translation>Frame %1 was not saved: the movie is stopped.</translation>
    </message>
    <message>
        <source>Non è possibile creare la cartella dei fotogrammi: %1</source>
        <translation>The folder of the frames cannot be made: %1</translation>
    </message>
</context>
<context>
    <name>DialogIsoipse</name>
    <message>
        <source>Parametri Isoipse</source>
        <translation>Contour line parameters</translation>
    </message>
    <message>
        <source>Isoipse</source>
        <translation>Contour lines</translation>
    </message>
    <message>
        <source>Intervallo fra le isoipse</source>
        <translation>Interval between contour lines</translation>
    </message>
    <message>
        <source>Differenza di altezza fra le isoipse</source>
        <translation>Height difference between contour lines</translation>
    </message>
    <message>
        <source>Numero isoipse fra le principali</source>
        <translation>Contour lines between main lines</translation>
    </message>
    <message>
        <source>Sezioni</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Spessore punti</source>
        <translation>Points thickness</translation>
    </message>
    <message>
        <source>Spessore dei punti considerati per la sezione della nuvola di punti</source>
        <translation>Thickness of the points taken for the section of the point cloud</translation>
    </message>
    <message>
        <source>Distanza minima vertici</source>
        <translation>Minimum vertex distance</translation>
    </message>
    <message>
        <source>Distanza massima  vertici</source>
        <translation>Maximum vertex distance</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Errore nei dati. Operazione non eseguita</source>
        <translation>Error in the data. Operation not performed</translation>
    </message>
</context>
<context>
    <name>DialogSUperficieCloud</name>
    <message>
        <source>Calcolo superficie</source>
        <translation>Surface computation</translation>
    </message>
    <message>
        <source>Distanza minima punti vicini</source>
        <translation>Minimum distance of near points</translation>
    </message>
    <message>
        <source>Numero righe</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Numero colonne</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>Tempo rimanente </source>
        <translation>Time left </translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Calcola superficie</source>
        <translation>Compute surface</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Seleziona una nuvola di punti</source>
        <translation>Select a point cloud</translation>
    </message>
</context>
<context>
    <name>GraphicsViewVR</name>
    <message>
        <source>Dist.: 0</source>
        <translation>Dist.: 0</translation>
    </message>
    <message>
        <source>Dist.: %1</source>
        <translation>Dist.: %1</translation>
    </message>
</context>
<context>
    <name>DialogNomeGruppoCLoud</name>
    <message>
        <source>Nome del gruppo</source>
        <translation>Group name</translation>
    </message>
</context>
<context>
    <name>DialogDeletePointsCloud</name>
    <message>
        <source>Gestione punti Cloud</source>
        <translation>Cloud points</translation>
    </message>
    <message>
        <source>Cancella, rende invisibili o semplifica i punti</source>
        <translation>Deletes, hides or thins the points</translation>
    </message>
    <message>
        <source>Riduci                            </source>
        <translation>Reduce                            </translation>
    </message>
    <message>
        <source>Punti attuali: Punti rimanenti Perc.</source>
        <translation>Current points: Remaining points Perc.</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Semplifica</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Distanza minima fra i punti</source>
        <translation>Minimum distance between points</translation>
    </message>
    <message>
        <source>Applica a punti:</source>
        <translation>Apply to points:</translation>
    </message>
    <message>
        <source>- Interni</source>
        <translation>- Inside</translation>
    </message>
    <message>
        <source>- Esterni</source>
        <translation>- Outside</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ingombro</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>Spessore  sezione</source>
        <translation>Section  thickness</translation>
    </message>
    <message>
        <source>Z Min:</source>
        <translation>Z Min:</translation>
    </message>
    <message>
        <source>Z Max:</source>
        <translation>Z Max:</translation>
    </message>
    <message>
        <source>Crea gruppo</source>
        <translation>Make group</translation>
    </message>
    <message>
        <source>Punti totali: %1  Punti rimanenti: %2  % %3</source>
        <translation>Total points: %1  Remaining points: %2  % %3</translation>
    </message>
    <message>
        <source>La distanza minima fra i punti deve essere maggiore di zero</source>
        <translation>The minimum distance between the points must be greater than zero</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operazione:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Operation:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Creazione gruppi</source>
        <translation>Making groups</translation>
    </message>
    <message>
        <source>Cancellazione / Semplificazione</source>
        <translation>Deletion / Thinning</translation>
    </message>
    <message>
        <source>Se prosegui le modifiche effettuate saranno definitive e l&apos;operazione non è modificabile.
Vuoi continuare?</source>
        <translation>If you go on the changes made will be final and the operation cannot be changed.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti</source>
        <translation>To make groups exactly one point cloud must be selected</translation>
    </message>
    <message>
        <source>Una nuvola può avere al massimo 256 gruppi</source>
        <translation>A cloud can have at most 256 groups</translation>
    </message>
    <message>
        <source>Uno o più gruppi sono privi di punti</source>
        <translation>One or more groups have no points</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Seleziona un oggetto o un disegno importato da separare</source>
        <translation>Select an object or an imported drawing to separate</translation>
    </message>
    <message>
        <source>Nessun offset attivo: attiva Offset Coordinate o Offset Parallelo</source>
        <translation>No offset active: switch on Coordinate Offset or Parallel Offset</translation>
    </message>
    <message>
        <source>Nessun offset attivo: le copie cadrebbero sugli originali. Attiva Offset Coordinate o Offset Parallelo</source>
        <translation>No offset active: the copies would lie on the originals. Switch on Coordinate Offset or Parallel Offset</translation>
    </message>
    <message>
        <source>Seleziona segmenti, poligoni, cerchi, archi o rettangoli su cui generare i muri</source>
        <translation>Select segments, polygons, circles, arcs or rectangles to generate the walls on</translation>
    </message>
    <message>
        <source>Zoom più</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom meno</source>
        <translation>Zoom out</translation>
    </message>
</context>
</TS>
