<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>MainWindow</name>
    <message>
        <source>Points Clouds Viewer</source>
        <translation>Points Clouds Viewer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>About QT</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Ingombro</source>
        <translation>Bounding box</translation>
    </message>
    <message>
        <source>Assi</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Solo sezione</source>
        <translation>Section only</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Fronte</source>
        <translation>Front</translation>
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
        <source>Dietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Obliqua</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Open Points Clouds</source>
        <translation>Open Points Clouds</translation>
    </message>
    <message>
        <source>PCD (*.pcd);;All Files (*)</source>
        <translation>PCD (*.pcd);;All Files (*)</translation>
    </message>
    <message>
        <source>Nessun punto letto dai file scelti</source>
        <translation>No point read from the chosen files</translation>
    </message>
    <message>
        <source>Spessore non valido</source>
        <translation>Invalid thickness</translation>
    </message>
    <message>
        <source>L'immagine è stata salvata correttamente</source>
        <translation>The image was saved</translation>
    </message>
    <message>
        <source>Impossibile salvare l'immagine %1</source>
        <translation>Cannot save the image %1</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Punto Osservato:</source>
        <translation>Target:</translation>
    </message>
</context>
<context>
    <name>DialogCameraSettings</name>
    <message>
        <source>Setting</source>
        <translation>Settings</translation>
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
        <source>Piani di taglio</source>
        <translation>Clipping planes</translation>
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
        <translation>Field of view</translation>
    </message>
    <message>
        <source>Assonometria</source>
        <translation>Axonometry</translation>
    </message>
    <message>
        <source>Ampiezza di campo</source>
        <translation>Field width</translation>
    </message>
    <message>
        <source>Colore di fondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Scegli colore</source>
        <translation>Choose colour</translation>
    </message>
</context>
<context>
    <name>DialogInfoModel</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Numero Punti:</source>
        <translation>Number of points:</translation>
    </message>
    <message>
        <source>BoundingBox:</source>
        <translation>Bounding box:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
</context>
</TS>
