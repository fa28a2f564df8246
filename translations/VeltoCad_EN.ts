<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>DialogPrompt</name>
    <message>
        <source>   Click per interrompere</source>
        <translation>   Click to skip</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source> e&apos; stato modificato.</source>
        <translation> has been modified.</translation>
    </message>
    <message>
        <source>Vuoi salvarlo?</source>
        <translation>Do you want to save it?</translation>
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
    <name>QObject</name>
    <message>
        <source>Errore: doppio carattere (&apos;)</source>
        <translation>Error: repeated character (&apos;)</translation>
    </message>
    <message>
        <source>Errore: doppio carattere (&quot;)</source>
        <translation>Error: repeated character (&quot;)</translation>
    </message>
    <message>
        <source>Errore: doppio carattere FRAZIONE (/)</source>
        <translation>Error: repeated FRACTION character (/)</translation>
    </message>
    <message>
        <source>Errore: simbolo apice (&apos;) cioé piedi DOPO il carattere frazione (/)</source>
        <translation>Error: feet mark (&apos;) AFTER the fraction character (/)</translation>
    </message>
    <message>
        <source>Errore: manca simbolo dei Pollici (&quot;) nella parte frazionaria</source>
        <translation>Error: the inch mark (&quot;) is missing in the fractional part</translation>
    </message>
    <message>
        <source>Errore: il simbolo dei Pollici (&quot;) é PRIMA della parte frazionaria</source>
        <translation>Error: the inch mark (&quot;) is BEFORE the fractional part</translation>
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
</context>
<context>
    <name>utility</name>
    <message>
        <source>L&apos;operazione non è annullabile. Proseguo?</source>
        <translation>This operation cannot be undone. Continue?</translation>
    </message>
</context>
</TS>
