<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>The archive &quot;%1&quot; does not exist.</source>
        <translation>Das Archiv „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a zip archive.</source>
        <translation>„%1“ ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das Archiv „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; would unpack to more than 512 MiB; extraction stopped.</source>
        <translation>Das Archiv „%1“ würde auf mehr als 512 MiB entpacken; das Entpacken wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The password is wrong: nothing more was extracted from &quot;%1&quot;.</source>
        <translation>Das Passwort ist falsch: Aus „%1“ wurde nichts weiter entpackt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by a password: nothing more was extracted.</source>
        <translation>„%1“ ist passwortgeschützt: Es wurde nichts weiter entpackt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; cannot be read: %3.</source>
        <translation>„%1“ in „%2“ kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;.</source>
        <translation>In „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is damaged (%3); it was not extracted.</source>
        <translation>„%1“ in „%2“ ist beschädigt (%3); es wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>Extracted %1 file(s) from &quot;%2&quot;.</source>
        <translation>%1 Datei(en) aus „%2“ entpackt.</translation>
    </message>
    <message>
        <source>The following files were unzipped:</source>
        <translation>Diese Dateien wurden entpackt:</translation>
    </message>
    <message>
        <source>its contents cannot be read</source>
        <translation>sein Inhalt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; would unpack to more than %2 MiB; extraction stopped.</source>
        <translation>Das Archiv „%1“ würde auf mehr als %2 MiB entpacken; das Entpacken wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: %2.</source>
        <translation>Das Archiv „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a 7z archive that can be read.</source>
        <translation>„%1“ ist kein lesbares 7z-Archiv.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is encrypted: nothing was extracted.</source>
        <translation>„%1“ ist verschlüsselt: Es wurde nichts entpackt.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: %2</source>
        <translation>Das Archiv „%1“ ist beschädigt: %2</translation>
    </message>
    <message>
        <source>its header begins with an unknown mark</source>
        <translation>sein Header beginnt mit einer unbekannten Kennung</translation>
    </message>
    <message>
        <source>its header ends too early</source>
        <translation>sein Header endet zu früh</translation>
    </message>
    <message>
        <source>its header counts more items than it holds</source>
        <translation>sein Header zählt mehr Einträge, als er enthält</translation>
    </message>
    <message>
        <source>its header claims more bytes than it holds</source>
        <translation>sein Header gibt mehr Bytes an, als er enthält</translation>
    </message>
    <message>
        <source>its header counts more checksums than it holds</source>
        <translation>sein Header zählt mehr Prüfsummen, als er enthält</translation>
    </message>
    <message>
        <source>its header holds an unknown part</source>
        <translation>sein Header enthält einen unbekannten Teil</translation>
    </message>
    <message>
        <source>its packed data lies past the end of the file</source>
        <translation>seine gepackten Daten liegen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>its folders lie outside its header</source>
        <translation>seine Ordner liegen außerhalb seines Headers</translation>
    </message>
    <message>
        <source>its header would unpack to more than %1 MiB</source>
        <translation>sein Header würde auf mehr als %1 MiB entpacken</translation>
    </message>
    <message>
        <source>its header counts more files than it holds</source>
        <translation>sein Header zählt mehr Dateien, als er enthält</translation>
    </message>
    <message>
        <source>a folder of it has %1 coders</source>
        <translation>einer seiner Ordner hat %1 Coder</translation>
    </message>
    <message>
        <source>a coder of it has too many streams</source>
        <translation>einer seiner Coder hat zu viele Datenströme</translation>
    </message>
    <message>
        <source>a coder of it names alternatives</source>
        <translation>einer seiner Coder nennt Alternativen</translation>
    </message>
    <message>
        <source>a folder of it binds more streams than it has</source>
        <translation>einer seiner Ordner bindet mehr Datenströme, als er hat</translation>
    </message>
    <message>
        <source>it ends inside its first header</source>
        <translation>es endet innerhalb seines ersten Headers</translation>
    </message>
    <message>
        <source>its header lies past the end of the file</source>
        <translation>sein Header liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>its header is larger than %1 MiB</source>
        <translation>sein Header ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>sein Header kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; holds more than %2 entries; only the first %2 were looked at.</source>
        <translation>Das Archiv „%1“ enthält mehr als %2 Einträge; nur die ersten %2 wurden angesehen.</translation>
    </message>
    <message>
        <source>The extraction of &quot;%1&quot; stopped: Cartobox is ending.</source>
        <translation>Das Entpacken von „%1“ wurde abgebrochen: Cartobox wird beendet.</translation>
    </message>
</context>
<context>
    <name>CouchKeyboard</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>A: Type    X: Delete    Y: Clear    B / Start: Done</source>
        <translation>A: Tippen    X: Löschen    Y: Leeren    B / Start: Fertig</translation>
    </message>
</context>
<context>
    <name>CouchQuestion</name>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
</context>
<context>
    <name>CoverGrid</name>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Cover &amp;Size</source>
        <translation>Cover&amp;größe</translation>
    </message>
    <message>
        <source>Cover size</source>
        <translation>Covergröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>DatRename</name>
    <message>
        <source>the DAT name is no file name</source>
        <translation>der DAT-Name ist kein Dateiname</translation>
    </message>
    <message>
        <source>another game takes that name</source>
        <translation>ein anderes Spiel bekommt diesen Namen</translation>
    </message>
    <message numerus="yes">
        <source>%n game of your game folders is not in the game list (it is full: raise &quot;Most games&quot; in Options &gt; Front-End Settings... &gt; General Options) and was not renamed.</source>
        <translation>
            <numerusform>%n Spiel deiner Spieleordner ist nicht in der Spieleliste (sie ist voll: erhöhe „Höchstzahl Spiele“ unter Optionen &gt; Front-End-Einstellungen... &gt; Allgemein) und wurde nicht umbenannt.</numerusform>
            <numerusform>%n Spiele deiner Spieleordner sind nicht in der Spieleliste (sie ist voll: erhöhe „Höchstzahl Spiele“ unter Optionen &gt; Front-End-Einstellungen... &gt; Allgemein) und wurden nicht umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games of your game folders are not in the game list (it is full: raise &quot;Most games&quot; in Options &gt; Front-End Settings... &gt; General Options) and were not renamed.</source>
        <translation>
            <numerusform>%n Spiel deiner Spieleordner ist nicht in der Spieleliste (sie ist voll: erhöhe „Höchstzahl Spiele“ unter Optionen &gt; Front-End-Einstellungen... &gt; Allgemein) und wurde nicht umbenannt.</numerusform>
            <numerusform>%n Spiele deiner Spieleordner sind nicht in der Spieleliste (sie ist voll: erhöhe „Höchstzahl Spiele“ unter Optionen &gt; Front-End-Einstellungen... &gt; Allgemein) und wurden nicht umbenannt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was renamed: the list of the moves could not be written to %1 (%2).</source>
        <translation>Nichts wurde umbenannt: Die Liste der Verschiebungen konnte nicht nach %1 geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>DatSet</name>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>%1 is %2 MB; a DAT file larger than %3 MB is not read.</source>
        <translation>%1 ist %2 MB groß; eine DAT-Datei über %3 MB wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Too many DAT files.</source>
        <translation>Zu viele DAT-Dateien.</translation>
    </message>
    <message>
        <source>its elements are nested deeper than %1 levels, which no DAT needs</source>
        <translation>ihre Elemente sind tiefer als %1 Ebenen verschachtelt, was keine DAT braucht</translation>
    </message>
    <message>
        <source>it declares entities in its DOCTYPE, which a DAT file does not need</source>
        <translation>sie deklariert Entitäten in ihrem DOCTYPE, was eine DAT-Datei nicht braucht</translation>
    </message>
    <message>
        <source>it is not a DAT file (its first element is &lt;%1&gt;)</source>
        <translation>sie ist keine DAT-Datei (ihr erstes Element ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>it holds too many games</source>
        <translation>sie enthält zu viele Spiele</translation>
    </message>
    <message>
        <source>it holds no DAT</source>
        <translation>sie enthält keine DAT</translation>
    </message>
    <message>
        <source>%1 was not read: %2 (line %3).</source>
        <translation>%1 wurde nicht gelesen: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>it refers to an entity &quot;%1&quot;</source>
        <translation>sie verweist auf eine Entität „%1“</translation>
    </message>
</context>
<context>
    <name>EmulatorFiles</name>
    <message>
        <source>%1 cannot be read as a configuration file; the emulator&apos;s default folders are used</source>
        <translation>%1 kann nicht als Konfigurationsdatei gelesen werden; die Standardordner des Emulators werden verwendet</translation>
    </message>
    <message>
        <source>%1: the name is not valid text</source>
        <translation>%1: Der Name ist kein gültiger Text</translation>
    </message>
    <message>
        <source>%1: not a regular file, left alone</source>
        <translation>%1: keine normale Datei, wird nicht angerührt</translation>
    </message>
    <message>
        <source>the battery save %1 is not a file that can be read</source>
        <translation>der Batteriespeicher %1 ist keine lesbare Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a battery save</source>
        <translation>%1 ist zu groß für einen Batteriespeicher</translation>
    </message>
    <message>
        <source>%1 is not a file; nothing was written</source>
        <translation>%1 ist keine Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the battery save already at %1 could not be moved to the trash; nothing was written</source>
        <translation>der Batteriespeicher, der schon unter %1 liegt, konnte nicht in den Papierkorb verschoben werden; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>launch files</source>
        <translation>Startdateien</translation>
    </message>
    <message>
        <source>profiles are Snes9X switches, and %1 takes none</source>
        <translation>Profile sind Snes9X-Schalter, und %1 nimmt keine</translation>
    </message>
    <message>
        <source>the game plays in no known slot</source>
        <translation>das Spiel läuft auf keinem bekannten Platz</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Accured in %1</source>
        <translation>Aufgetreten in %1</translation>
    </message>
    <message>
        <source>I&apos;ll try to solve the problem!</source>
        <translation>Ich versuche, das Problem zu lösen!</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Left out, their names hold characters a gamelist.xml cannot: %1</source>
        <translation>Ausgelassen, weil ihre Namen Zeichen enthalten, die eine gamelist.xml nicht kann: %1</translation>
    </message>
    <message>
        <source>Sorting List...</source>
        <translation>Liste wird sortiert...</translation>
    </message>
    <message>
        <source>Exporting Game List...</source>
        <translation>Spieleliste wird exportiert...</translation>
    </message>
    <message>
        <source>Exporting Game List in HTML...</source>
        <translation>Spieleliste wird als HTML exportiert...</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>a parenthesis opens without a name (line %1)</source>
        <translation>eine Klammer öffnet ohne Namen (Zeile %1)</translation>
    </message>
    <message>
        <source>its blocks are nested deeper than %1 levels (line %2)</source>
        <translation>ihre Blöcke sind tiefer als %1 Ebenen verschachtelt (Zeile %2)</translation>
    </message>
    <message>
        <source>a parenthesis closes that was not opened (line %1)</source>
        <translation>eine Klammer schließt, die nicht geöffnet wurde (Zeile %1)</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>ein Text in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>it ends inside a block</source>
        <translation>sie endet mitten in einem Block</translation>
    </message>
    <message>
        <source>it is not a GameDataBase table (no SHA1 and Tags columns)</source>
        <translation>sie ist keine GameDataBase-Tabelle (keine Spalten SHA1 und Tags)</translation>
    </message>
    <message>
        <source>it is not a RetroArch database</source>
        <translation>sie ist keine RetroArch-Datenbank</translation>
    </message>
    <message>
        <source>it is cut short after %1 records</source>
        <translation>sie bricht nach %1 Einträgen ab</translation>
    </message>
    <message>
        <source>record %1 is not a map of fields</source>
        <translation>Eintrag %1 ist keine Feldtabelle</translation>
    </message>
    <message>
        <source>record %1 is damaged</source>
        <translation>Eintrag %1 ist beschädigt</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Play modes</source>
        <translation>Spielmodi</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Age rating</source>
        <translation>Altersfreigabe</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Enhancement chip</source>
        <translation>Zusatzchip</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Original title</source>
        <translation>Originaltitel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>your edit</source>
        <translation>deine Änderung</translation>
    </message>
    <message>
        <source>gamelist.xml</source>
        <translation>gamelist.xml</translation>
    </message>
    <message>
        <source>RetroArch&apos;s database</source>
        <translation>RetroArchs Datenbank</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>The facts could not be kept in %1: %2</source>
        <translation>Die Spielinfos konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Two or more players</source>
        <translation>Zwei oder mehr Spieler</translation>
    </message>
    <message>
        <source>Four or more players</source>
        <translation>Vier oder mehr Spieler</translation>
    </message>
    <message>
        <source>Co-op</source>
        <translation>Koop</translation>
    </message>
    <message>
        <source>The %1s</source>
        <translation>Die %1er</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre: %1</translation>
    </message>
    <message>
        <source>a quoted field is not closed (line %1)</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen (Zeile %1)</translation>
    </message>
</context>
<context>
    <name>FactsPanel</name>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>Copy the RetroAchievements hash</source>
        <translation>Den RetroAchievements-Hash kopieren</translation>
    </message>
    <message>
        <source>Where this fact comes from</source>
        <translation>Woher diese Angabe stammt</translation>
    </message>
    <message>
        <source>A hack or translation: the data sets&apos; facts are those of its base, %1.</source>
        <translation>Ein Hack oder eine Übersetzung: Die Angaben der Datensätze sind die seines Originals, %1.</translation>
    </message>
    <message>
        <source>(the image cannot be read)</source>
        <translation>(das Abbild kann nicht gelesen werden)</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device, a pipe or another special file, not a regular file</source>
        <translation>es ist ein Gerät, eine Pipe oder eine andere Spezialdatei, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es ist ein Verweis, der ins Leere führt</translation>
    </message>
</context>
<context>
    <name>GameScan</name>
    <message>
        <source>The game folder %1 cannot be read: %2.</source>
        <translation>Der Spieleordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n game folders cannot be read.</source>
        <translation>
            <numerusform>%n Spieleordner kann nicht gelesen werden.</numerusform>
            <numerusform>%n Spieleordner können nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the game folders</source>
        <translation>Die Spieleordner werden gelesen</translation>
    </message>
</context>
<context>
    <name>Gamelist</name>
    <message>
        <source>no path</source>
        <translation>kein Pfad</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>ein absoluter Pfad</translation>
    </message>
    <message>
        <source>a path that leads out of the file&apos;s folder</source>
        <translation>ein Pfad, der aus dem Ordner der Datei hinausführt</translation>
    </message>
    <message>
        <source>a name that is not text</source>
        <translation>ein Name, der kein Text ist</translation>
    </message>
    <message>
        <source>its elements are nested deeper than %1 levels, which no gamelist needs</source>
        <translation>ihre Elemente sind tiefer als %1 Ebenen verschachtelt, was keine Spieleliste braucht</translation>
    </message>
    <message>
        <source>it refers to an entity &quot;%1&quot;</source>
        <translation>sie verweist auf eine Entität „%1“</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; is not a caption</source>
        <translation>Name „%1“ ist kein Titel</translation>
    </message>
    <message>
        <source>playcount &quot;%1&quot; is not a count</source>
        <translation>playcount „%1“ ist keine Anzahl</translation>
    </message>
    <message>
        <source>lastplayed &quot;%1&quot; is not a time</source>
        <translation>lastplayed „%1“ ist keine Zeitangabe</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>%1 is %2 MB; a gamelist.xml larger than %3 MB is not read.</source>
        <translation>%1 ist %2 MB groß; eine gamelist.xml über %3 MB wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it has a DOCTYPE declaration, which a gamelist.xml does not have</source>
        <translation>sie hat eine DOCTYPE-Deklaration, die eine gamelist.xml nicht hat</translation>
    </message>
    <message>
        <source>it is not a game list (its first element is &lt;%1&gt;)</source>
        <translation>sie ist keine Spieleliste (ihr erstes Element ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>it holds no game list</source>
        <translation>sie enthält keine Spieleliste</translation>
    </message>
    <message>
        <source>%1 was not read: %2 (line %3). Nothing was changed.</source>
        <translation>%1 wurde nicht gelesen: %2 (Zeile %3). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>(an entry)</source>
        <translation>(ein Eintrag)</translation>
    </message>
    <message>
        <source>%1: names a game in %2 game folders</source>
        <translation>%1: nennt ein Spiel in %2 Spieleordnern</translation>
    </message>
    <message numerus="yes">
        <source>%n entries name games of the list. Importing would bring in:</source>
        <translation>
            <numerusform>%n Eintrag nennt ein Spiel der Liste. Der Import würde übernehmen:</numerusform>
            <numerusform>%n Einträge nennen Spiele der Liste. Der Import würde übernehmen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Play counts (kept as played elsewhere)</source>
        <translation>Spielzähler (als anderswo gespielt gespeichert)</translation>
    </message>
    <message>
        <source>Last played times</source>
        <translation>Zeitpunkte des letzten Spiels</translation>
    </message>
    <message>
        <source>Hidden games, to Removed Games</source>
        <translation>Versteckte Spiele, zu den entfernten Spielen</translation>
    </message>
    <message>
        <source>Names that differ from the caption (only if chosen)</source>
        <translation>Namen, die vom Titel abweichen (nur wenn gewählt)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Entries that name no game of the list</source>
        <translation>Einträge, die kein Spiel der Liste nennen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>%n game</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n of them a favourite)</source>
        <translation>
            <numerusform> (davon %n Favorit)</numerusform>
            <numerusform> (davon %n Favoriten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n of them favourites)</source>
        <translation>
            <numerusform> (davon %n Favorit)</numerusform>
            <numerusform> (davon %n Favoriten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported: the play history of %1%2, %3 moved to Removed Games, %4 captions taken.</source>
        <translation>Importiert: der Spielverlauf von %1%2, %3 zu den entfernten Spielen verschoben, %4 Titel übernommen.</translation>
    </message>
    <message>
        <source>The play history is not open; favourites and plays were not imported.</source>
        <translation>Der Spielverlauf ist nicht geöffnet; Favoriten und Spiele wurden nicht importiert.</translation>
    </message>
    <message>
        <source>releasedate &quot;%1&quot; is not a date</source>
        <translation>releasedate „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>rating &quot;%1&quot; is not a score from 0 to 1</source>
        <translation>rating „%1“ ist keine Wertung von 0 bis 1</translation>
    </message>
    <message>
        <source>Games with facts (genre, players, year, ...)</source>
        <translation>Spiele mit Angaben (Genre, Spieler, Jahr, ...)</translation>
    </message>
    <message>
        <source>The facts of %1 kept.</source>
        <translation>Die Angaben von %1 übernommen.</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>A group needs a name.</source>
        <translation>Eine Gruppe braucht einen Namen.</translation>
    </message>
    <message>
        <source>A group name cannot hold &quot;;&quot;: it separates what is stored of each game.</source>
        <translation>Ein Gruppenname darf kein „;“ enthalten: es trennt, was zu jedem Spiel gespeichert wird.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the fixed group that holds every game not in another group.</source>
        <translation>„%1“ ist die feste Gruppe mit allen Spielen, die in keiner anderen Gruppe sind.</translation>
    </message>
    <message>
        <source>A group named &quot;%1&quot; already exists (names are compared ignoring case).</source>
        <translation>Eine Gruppe namens „%1“ gibt es schon (Groß- und Kleinschreibung zählen beim Vergleich nicht).</translation>
    </message>
    <message>
        <source>There are already %1 groups; remove one first.</source>
        <translation>Es gibt schon %1 Gruppen; entferne zuerst eine.</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Ohne Gruppe</translation>
    </message>
</context>
<context>
    <name>HistoryLists</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Am meisten gespielt</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>The play history could not be written to %1: %2. Games still start; a play that could not be written is kept and written as soon as the history can be written again (until Cartobox ends).</source>
        <translation>Der Spielverlauf konnte nicht nach %1 geschrieben werden: %2. Spiele starten weiterhin; ein Spiel, das nicht geschrieben werden konnte, wird behalten und geschrieben, sobald der Spielverlauf wieder geschrieben werden kann (bis Cartobox beendet wird).</translation>
    </message>
    <message>
        <source>The play history %1 is not a regular file.</source>
        <translation>Der Spielverlauf %1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The play history %1 is in use by another program: it is shown but not written this session (until the other program lets go of it). Nothing in it was changed.</source>
        <translation>Der Spielverlauf %1 wird von einem anderen Programm benutzt: Er wird in dieser Sitzung angezeigt, aber nicht geschrieben (bis das andere Programm ihn freigibt). Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The play history %1 is in use by another program; no history is kept this session. Nothing in it was changed.</source>
        <translation>Der Spielverlauf %1 wird von einem anderen Programm benutzt; in dieser Sitzung wird kein Spielverlauf geführt. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The play history %1 could not be read (it is damaged).</source>
        <translation>Der Spielverlauf %1 konnte nicht gelesen werden (er ist beschädigt).</translation>
    </message>
    <message>
        <source>The play history %1 cannot be opened; no history is kept this session.</source>
        <translation>Der Spielverlauf %1 kann nicht geöffnet werden; in dieser Sitzung wird kein Spielverlauf geführt.</translation>
    </message>
    <message>
        <source>Played: never</source>
        <translation>Gespielt: nie</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>; last on %1</source>
        <translation>; zuletzt am %1</translation>
    </message>
    <message>
        <source>Played: %1 elsewhere (imported)</source>
        <translation>Gespielt: %1 anderswo (importiert)</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Played: %1, %2 in all</source>
        <translation>Gespielt: %1, insgesamt %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n of unknown length)</source>
        <translation>
            <numerusform> (%n davon unbekannt lang)</numerusform>
            <numerusform> (%n davon unbekannt lang)</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 elsewhere (imported)</source>
        <translation>; %1 anderswo (importiert)</translation>
    </message>
    <message>
        <source>Looking for moved games: %1</source>
        <translation>Suche nach verschobenen Spielen: %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lese %1</translation>
    </message>
    <message>
        <source>no database</source>
        <translation>keine Datenbank</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln-mal</numerusform>
            <numerusform>%Ln-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>It was moved, unchanged, to %1.</source>
        <translation>Er wurde unverändert nach %1 verschoben.</translation>
    </message>
    <message>
        <source>A new history is kept from now on.</source>
        <translation>Ab jetzt wird ein neuer Spielverlauf geführt.</translation>
    </message>
    <message>
        <source>No history can be kept this session.</source>
        <translation>In dieser Sitzung kann kein Spielverlauf geführt werden.</translation>
    </message>
    <message>
        <source>The play history %1 cannot be written: %2.</source>
        <translation>Der Spielverlauf %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The play history %1 cannot be written: its side file %2 is in the way (it is not a regular file); remove it to keep your history again.</source>
        <translation>Der Spielverlauf %1 kann nicht geschrieben werden: Seine Begleitdatei %2 steht im Weg (sie ist keine normale Datei); entferne sie, damit dein Spielverlauf wieder geführt wird.</translation>
    </message>
    <message>
        <source>It is shown but not written this session. Nothing in it was changed.</source>
        <translation>Er wird in dieser Sitzung angezeigt, aber nicht geschrieben. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No history is kept this session. Nothing in it was changed.</source>
        <translation>In dieser Sitzung wird kein Spielverlauf geführt. Darin wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>%1 could not be moved to %2</source>
        <translation>%1 konnte nicht nach %2 verschoben werden</translation>
    </message>
    <message>
        <source>%1 could not be moved back to %2</source>
        <translation>%1 konnte nicht nach %2 zurückverschoben werden</translation>
    </message>
    <message>
        <source>A rename of games was cut short, but its journal %1 cannot be read. Nothing was changed; look at the files it names before renaming again.</source>
        <translation>Ein Umbenennen von Spielen wurde abgebrochen, aber sein Protokoll %1 kann nicht gelesen werden. Es wurde nichts geändert; sieh dir die darin genannten Dateien an, bevor du wieder umbenennst.</translation>
    </message>
    <message>
        <source>the settings file could not be saved: %1</source>
        <translation>die Einstellungsdatei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>A rename of games to new names was cut short when %1 last ran. It is settled now: %2 kept their new names (with their records, saves and play history), %3 keep their old names.</source>
        <translation>Beim letzten Lauf von %1 wurde ein Umbenennen von Spielen abgebrochen. Es ist jetzt abgeschlossen: %2 behalten ihre neuen Namen (mit ihren Einträgen, Spielständen und ihrem Spielverlauf), %3 behalten ihre alten Namen.</translation>
    </message>
    <message>
        <source>%1 could not be found under either name; they are looked for again at the next start.</source>
        <translation>%1 wurden unter keinem der beiden Namen gefunden; beim nächsten Start wird wieder nach ihnen gesucht.</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>%1 could not be started: %2.</source>
        <translation>%1 konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>%1 ended after %2 s by a crash.</source>
        <translation>%1 endete nach %2 s mit einem Absturz.</translation>
    </message>
    <message>
        <source>%1 ended after %2 s with exit status %3.</source>
        <translation>%1 endete nach %2 s mit dem Rückgabewert %3.</translation>
    </message>
    <message>
        <source>It wrote nothing.</source>
        <translation>Es hat nichts ausgegeben.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Die letzten Zeilen der Ausgabe:</translation>
    </message>
    <message>
        <source>It needs a desktop session bus (D-Bus): start %1 from your desktop session, or as &quot;dbus-run-session -- cartobox&quot;.</source>
        <translation>Es braucht einen Sitzungsbus der Arbeitsumgebung (D-Bus): starte %1 aus deiner Desktop-Sitzung oder mit „dbus-run-session -- cartobox“.</translation>
    </message>
    <message>
        <source>Can no longer be found!</source>
        <translation>Ist nicht mehr zu finden!</translation>
    </message>
    <message>
        <source>Solution: If you are storing your ROMs on removable media insert the media and try again. Otherwise the file was deleted/moved/renamed while %1 was running, to correct the problem exit %1, then open it back up.</source>
        <translation>Lösung: Wenn deine ROMs auf einem Wechseldatenträger liegen, schließe ihn an und versuche es erneut. Sonst wurde die Datei gelöscht, verschoben oder umbenannt, während %1 lief; beende %1 und öffne es dann wieder.</translation>
    </message>
    <message>
        <source>cannot be launched: its file name is not valid UTF-8 text, so it cannot be passed to the emulator.</source>
        <translation>kann nicht gestartet werden: Der Dateiname ist kein gültiger UTF-8-Text und kann dem Emulator daher nicht übergeben werden.</translation>
    </message>
    <message>
        <source>Solution: rename the file (for example in a file manager), then scan the folder again.</source>
        <translation>Lösung: Benenne die Datei um (zum Beispiel in einem Dateimanager) und durchsuche den Ordner dann erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>%1 kann nicht gespielt werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2 (%3).</source>
        <translation>%1 kann nicht gespielt werden: %2 (%3).</translation>
    </message>
    <message>
        <source>Put the game it patches in one of your game folders (as a file, a zip or a 7z).</source>
        <translation>Lege das Spiel, das er patcht, in einen deiner Spieleordner (als Datei, ZIP oder 7z).</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Basis: %1</translation>
    </message>
    <message>
        <source>%1: its base is not the version it was played with before: expected CRC %2, found %3.</source>
        <translation>%1: Die Basis ist nicht die Version, mit der es zuletzt gespielt wurde: erwartet CRC %2, gefunden %3.</translation>
    </message>
    <message>
        <source>An IPS patch on another version may make a game that does not run.</source>
        <translation>Ein IPS-Patch auf einer anderen Version kann ein Spiel ergeben, das nicht läuft.</translation>
    </message>
    <message>
        <source>Play Anyway</source>
        <translation>Trotzdem spielen</translation>
    </message>
    <message>
        <source>No SNES game file was found in the requested file, you may want to remove the file from the list (Right-Click the file to bring up the menu)</source>
        <translation>In der gewählten Datei wurde keine SNES-Spieldatei gefunden; du kannst die Datei aus der Liste entfernen (Rechtsklick auf die Datei öffnet das Menü)</translation>
    </message>
    <message>
        <source>The emulator &quot;%1&quot; set for %2 is not one %3 knows (Nlke, Snes9X, ZSnes).</source>
        <translation>Der für %2 eingestellte Emulator „%1“ ist keiner, den %3 kennt (Nlke, Snes9X, ZSnes).</translation>
    </message>
    <message>
        <source>Choose one with the game menu&apos;s &quot;Launch Using&quot;, or set the default emulator in Options &gt; Front-End Settings... &gt; Emulators.</source>
        <translation>Wähle einen mit „Starten mit“ im Spielmenü oder stelle den Standard-Emulator unter Optionen &gt; Front-End-Einstellungen... &gt; Emulatoren ein.</translation>
    </message>
    <message>
        <source>The program set for %1,</source>
        <translation>Das für %1 eingestellte Programm,</translation>
    </message>
    <message>
        <source>cannot be started: %1.</source>
        <translation>kann nicht gestartet werden: %1.</translation>
    </message>
    <message>
        <source>Choose another in Options &gt; Front-End Settings... &gt; Emulators.</source>
        <translation>Wähle ein anderes unter Optionen &gt; Front-End-Einstellungen... &gt; Emulatoren.</translation>
    </message>
    <message>
        <source>No files were found to launch %1</source>
        <translation>Es wurden keine Dateien gefunden, um %1 zu starten</translation>
    </message>
    <message>
        <source>You must setup this emulator in the Settings dialog in order to use this emulator.</source>
        <translation>Du musst diesen Emulator in den Einstellungen einrichten, um ihn zu verwenden.</translation>
    </message>
    <message>
        <source>If you have already done this and get this message check to be sure one of these files are present in the folder you specified: %1</source>
        <translation>Wenn du das schon getan hast und diese Meldung trotzdem erscheint, prüfe, ob eine dieser Dateien im angegebenen Ordner liegt: %1</translation>
    </message>
    <message>
        <source>How To Get There: Options &gt; Front-End Settings... &gt; Emulators: choose a program for %1, or the folder that holds its launch file.</source>
        <translation>So kommst du hin: Optionen &gt; Front-End-Einstellungen... &gt; Emulatoren: wähle ein Programm für %1 oder den Ordner mit seiner Startdatei.</translation>
    </message>
    <message>
        <source>The launch file %1 is a Windows program, which needs wine; wine is not installed.</source>
        <translation>Die Startdatei %1 ist ein Windows-Programm und braucht wine; wine ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 was not started: no private working folder could be made in %2.</source>
        <translation>%1 wurde nicht gestartet: In %2 konnte kein eigener Arbeitsordner angelegt werden.</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n new screenshot of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot (Options &gt; Front-End Settings... &gt; Snapshot Options &gt; Hide wizard if game has snapshot).</source>
        <translation>
            <numerusform>%n neues Bildschirmfoto von %1: Der Schnappschuss-Assistent blieb verborgen, weil das Spiel einen Schnappschuss hat (Optionen &gt; Front-End-Einstellungen... &gt; Schnappschüsse &gt; Assistent ausblenden, wenn das Spiel einen Schnappschuss hat).</numerusform>
            <numerusform>%n neue Bildschirmfotos von %1: Der Schnappschuss-Assistent blieb verborgen, weil das Spiel einen Schnappschuss hat (Optionen &gt; Front-End-Einstellungen... &gt; Schnappschüsse &gt; Assistent ausblenden, wenn das Spiel einen Schnappschuss hat).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new screenshots of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot (Options &gt; Front-End Settings... &gt; Snapshot Options &gt; Hide wizard if game has snapshot).</source>
        <translation>
            <numerusform>%n neues Bildschirmfoto von %1: Der Schnappschuss-Assistent blieb verborgen, weil das Spiel einen Schnappschuss hat (Optionen &gt; Front-End-Einstellungen... &gt; Schnappschüsse &gt; Assistent ausblenden, wenn das Spiel einen Schnappschuss hat).</numerusform>
            <numerusform>%n neue Bildschirmfotos von %1: Der Schnappschuss-Assistent blieb verborgen, weil das Spiel einen Schnappschuss hat (Optionen &gt; Front-End-Einstellungen... &gt; Schnappschüsse &gt; Assistent ausblenden, wenn das Spiel einen Schnappschuss hat).</numerusform>
        </translation>
    </message>
    <message>
        <source>no such emulator</source>
        <translation>diesen Emulator gibt es nicht</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>none of its launch files (%1) is in %2; choose a program for it in Options &gt; Front-End Settings... &gt; Emulators</source>
        <translation>keine seiner Startdateien (%1) liegt in %2; wähle ein Programm dafür unter Optionen &gt; Front-End-Einstellungen... &gt; Emulatoren</translation>
    </message>
    <message>
        <source>its folder</source>
        <translation>seinem Ordner</translation>
    </message>
    <message>
        <source>Please Enter The Password!</source>
        <translation>Bitte gib das Passwort ein!</translation>
    </message>
    <message>
        <source>Profile %1 not used: %2 does not take Snes9X switches</source>
        <translation>Profil %1 nicht verwendet: %2 nimmt keine Snes9X-Schalter</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>The patch file is damaged or is not a patch: get it again from where it came from.</source>
        <translation>Die Patch-Datei ist beschädigt oder kein Patch: Hol sie dir noch einmal von dort, woher sie kam.</translation>
    </message>
    <message>
        <source>Patching %1</source>
        <translation>%1 wird gepatcht</translation>
    </message>
    <message>
        <source>Looking for the game that %1 patches</source>
        <translation>Suche nach dem Spiel, das %1 patcht</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <source>%1 cannot continue from its state: %2.</source>
        <translation>%1 kann nicht an seinem Spielstand weitermachen: %2.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>not a picture that can be read</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to be decoded</source>
        <translation>%1 × %2 Pixel ist zu groß zum Dekodieren</translation>
    </message>
</context>
<context>
    <name>MediaKind</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Box Art</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Mix Image</source>
        <translation>Mischbild</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>3D Box</source>
        <translation>3D-Box</translation>
    </message>
    <message>
        <source>Back Cover</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Fan Art</source>
        <translation>Fan-Art</translation>
    </message>
    <message>
        <source>Physical Media</source>
        <translation>Modul</translation>
    </message>
</context>
<context>
    <name>OwnerLock</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Verweis</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>The lock file</source>
        <translation>Die Sperrdatei</translation>
    </message>
    <message>
        <source>is %1, not a file, so it cannot tell whether another copy runs.</source>
        <translation>ist %1, keine Datei, und kann daher nicht sagen, ob eine andere Instanz läuft.</translation>
    </message>
    <message>
        <source>cannot be read as a lock: it names no process.</source>
        <translation>kann nicht als Sperre gelesen werden: Sie nennt keinen Prozess.</translation>
    </message>
    <message>
        <source>says that process %1 on the computer &quot;%2&quot; owns the settings file. A copy on another computer cannot be checked from here.</source>
        <translation>sagt, dass Prozess %1 auf dem Rechner „%2“ die Einstellungsdatei besitzt. Eine Instanz auf einem anderen Rechner kann von hier aus nicht geprüft werden.</translation>
    </message>
</context>
<context>
    <name>PatchText</name>
    <message>
        <source>it is not a %1 patch (it does not begin with %2)</source>
        <translation>es ist kein %1-Patch (er beginnt nicht mit %2)</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>sein Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>it names an image of %1 bytes, larger than any game</source>
        <translation>er nennt ein Abbild von %1 Bytes, größer als jedes Spiel</translation>
    </message>
    <message>
        <source>its metadata runs past its end</source>
        <translation>seine Metadaten reichen über sein Ende hinaus</translation>
    </message>
    <message>
        <source>it is damaged (its own checksum does not match)</source>
        <translation>er ist beschädigt (seine eigene Prüfsumme passt nicht)</translation>
    </message>
    <message>
        <source>it was made for another version of the game: expected CRC %1, found %2</source>
        <translation>er wurde für eine andere Version des Spiels gemacht: erwartet CRC %1, gefunden %2</translation>
    </message>
    <message>
        <source>the patched image is not what the patch promises (CRC %1 instead of %2)</source>
        <translation>das gepatchte Abbild ist nicht das, was der Patch verspricht (CRC %1 statt %2)</translation>
    </message>
    <message>
        <source>it is damaged (an action reaches past the image)</source>
        <translation>er ist beschädigt (eine Aktion reicht über das Abbild hinaus)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>er ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is damaged (it makes %1 of the %2 bytes it names)</source>
        <translation>er ist beschädigt (er erzeugt %1 der %2 Bytes, die er nennt)</translation>
    </message>
    <message>
        <source>it is damaged (a change lies past the image)</source>
        <translation>er ist beschädigt (eine Änderung liegt hinter dem Abbild)</translation>
    </message>
    <message>
        <source>it is not an IPS patch (it does not begin with PATCH)</source>
        <translation>es ist kein IPS-Patch (er beginnt nicht mit PATCH)</translation>
    </message>
    <message>
        <source>it is cut short (no EOF)</source>
        <translation>er ist abgeschnitten (kein EOF)</translation>
    </message>
    <message>
        <source>it makes an image larger than any game</source>
        <translation>er erzeugt ein Abbild, das größer ist als jedes Spiel</translation>
    </message>
    <message>
        <source>it is not a patch</source>
        <translation>es ist kein Patch</translation>
    </message>
    <message>
        <source>it is larger than any patch of a game</source>
        <translation>er ist größer als jeder Patch eines Spiels</translation>
    </message>
    <message>
        <source>the patch %1 is not a file that can be read</source>
        <translation>der Patch %1 ist keine lesbare Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a patch (.bps, .ups or .ips)</source>
        <translation>es ist kein Patch (.bps, .ups oder .ips)</translation>
    </message>
    <message>
        <source>its base %1 cannot be read</source>
        <translation>seine Basis %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the patched game cannot be written to %1: %2</source>
        <translation>das gepatchte Spiel kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>an IPS patch does not name its base: no game called &quot;%1&quot; is beside it (choose one with the game menu&apos;s &quot;Patch Base...&quot;)</source>
        <translation>ein IPS-Patch nennt seine Basis nicht: Neben ihm liegt kein Spiel namens „%1“ (wähle eines mit „Patch-Basis...“ im Spielmenü)</translation>
    </message>
    <message>
        <source>the patch cannot be read: %1</source>
        <translation>der Patch kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 beside it is another version of the game it was made for: expected CRC %2, found %3</source>
        <translation>%1 daneben ist eine andere Version des Spiels, für das er gemacht wurde: erwartet CRC %2, gefunden %3</translation>
    </message>
    <message>
        <source>its base, an image of CRC %1 and %2 bytes, is not among the listed games</source>
        <translation>seine Basis, ein Abbild mit CRC %1 und %2 Bytes, ist nicht unter den aufgelisteten Spielen</translation>
    </message>
    <message>
        <source>Patch:</source>
        <translation>Patch:</translation>
    </message>
    <message>
        <source>Made for:</source>
        <translation>Gemacht für:</translation>
    </message>
    <message>
        <source>Makes:</source>
        <translation>Erzeugt:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Metadata:</source>
        <translation>Metadaten:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>%1, %2 bytes</source>
        <translation>%1, %2 Bytes</translation>
    </message>
    <message>
        <source>It cannot be played: %1.</source>
        <translation>Er kann nicht gespielt werden: %1.</translation>
    </message>
    <message>
        <source>CRC %1, %2 bytes</source>
        <translation>CRC %1, %2 Bytes</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>cannot be given a game</source>
        <translation>kann auf der Befehlszeile kein Spiel bekommen</translation>
    </message>
    <message>
        <source>its path is not absolute (choose the program again with Program...)</source>
        <translation>sein Pfad ist nicht absolut (wähle das Programm mit „Programm...“ neu)</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>es ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>es ist ein Ordner, kein Programm</translation>
    </message>
    <message>
        <source>it is not executable</source>
        <translation>es ist nicht ausführbar</translation>
    </message>
    <message>
        <source>it %1 on its command line (it opens its own start screen); choose another program for this slot</source>
        <translation>es %1 (es öffnet seinen eigenen Startbildschirm); wähle ein anderes Programm für diesen Platz</translation>
    </message>
    <message>
        <source>its core %1 is no longer there</source>
        <translation>sein Core %1 ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2, %3 a second, about %4 left</source>
        <translation>%1 von %2, %3 pro Sekunde, noch etwa %4</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>RenameText</name>
    <message>
        <source>%1: battery save</source>
        <translation>%1: Batteriespeicher</translation>
    </message>
    <message>
        <source>%1: automatic state</source>
        <translation>%1: automatischer Spielstand</translation>
    </message>
    <message>
        <source>%1: state %2</source>
        <translation>%1: Spielstand %2</translation>
    </message>
    <message>
        <source>the game is not listed</source>
        <translation>das Spiel ist nicht aufgelistet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file name</source>
        <translation>„%1“ ist kein Dateiname</translation>
    </message>
    <message>
        <source>it has that name already</source>
        <translation>es hat diesen Namen schon</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>das Spiel</translation>
    </message>
    <message>
        <source>the snapshot</source>
        <translation>der Schnappschuss</translation>
    </message>
    <message>
        <source>%1 (its picture)</source>
        <translation>%1 (sein Bild)</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>eine Datei dieses Namens ist schon da</translation>
    </message>
    <message>
        <source>a file is already at %1 (%2)</source>
        <translation>unter %1 liegt schon eine Datei (%2)</translation>
    </message>
    <message>
        <source>two files would take the name %1</source>
        <translation>zwei Dateien würden den Namen %1 bekommen</translation>
    </message>
    <message>
        <source>the list changed since the preview</source>
        <translation>die Liste hat sich seit der Vorschau geändert</translation>
    </message>
    <message>
        <source>%1 is now at %2</source>
        <translation>%1 liegt jetzt unter %2</translation>
    </message>
    <message>
        <source>%1 could not be moved (%2): %3. Nothing was renamed</source>
        <translation>%1 konnte nicht verschoben werden (%2): %3. Nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>, except: %1</source>
        <translation>, außer: %1</translation>
    </message>
    <message>
        <source>The game was renamed, but its play history could not follow: %1</source>
        <translation>Das Spiel wurde umbenannt, aber sein Spielverlauf konnte nicht mitgehen: %1</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>an emulator started by a launch file cannot be told to load a state</source>
        <translation>einem Emulator, der über eine Startdatei läuft, kann kein Spielstand zum Laden genannt werden</translation>
    </message>
    <message>
        <source>%1 has no way to load a state when it starts</source>
        <translation>%1 kann beim Start keinen Spielstand laden</translation>
    </message>
    <message>
        <source>the game&apos;s image cannot be read</source>
        <translation>das Abbild des Spiels kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The state written at the end of play was kept as %1.</source>
        <translation>Der am Ende des Spiels geschriebene Spielstand wurde als %1 behalten.</translation>
    </message>
    <message>
        <source>The state written at the end of play stays at %1.</source>
        <translation>Der am Ende des Spiels geschriebene Spielstand bleibt unter %1.</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 wurde zurückgelegt.</translation>
    </message>
    <message>
        <source>Your own state was kept as %1.</source>
        <translation>Dein eigener Spielstand wurde als %1 behalten.</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <translation>%1 ist im Weg</translation>
    </message>
    <message>
        <source>the state cannot be read</source>
        <translation>der Spielstand kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the note of what is moved cannot be written</source>
        <translation>die Notiz über das Verschobene kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside</source>
        <translation>%1 kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the state cannot be copied to %1</source>
        <translation>der Spielstand kann nicht nach %1 kopiert werden</translation>
    </message>
</context>
<context>
    <name>RomTables</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>ROM only</source>
        <translation>nur ROM</translation>
    </message>
    <message>
        <source>ROM and RAM</source>
        <translation>ROM und RAM</translation>
    </message>
    <message>
        <source>ROM and Save RAM</source>
        <translation>ROM und Speicher-RAM</translation>
    </message>
    <message>
        <source>ROM and DSP1 chip</source>
        <translation>ROM und DSP1-Chip</translation>
    </message>
    <message>
        <source>ROM, RAM and DSP1 chip</source>
        <translation>ROM, RAM und DSP1-Chip</translation>
    </message>
    <message>
        <source>ROM, Save RAM and DSP1 chip</source>
        <translation>ROM, Speicher-RAM und DSP1-Chip</translation>
    </message>
    <message>
        <source>ROM and Super FX chip</source>
        <translation>ROM und Super-FX-Chip</translation>
    </message>
    <message>
        <source>ROM, RAM and GameBoy data</source>
        <translation>ROM, RAM und Game-Boy-Daten</translation>
    </message>
    <message>
        <source>ROM and DSP2 chip</source>
        <translation>ROM und DSP2-Chip</translation>
    </message>
    <message>
        <source>ROM and %1 chip</source>
        <translation>ROM und %1-Chip</translation>
    </message>
    <message>
        <source>ROM, RAM and %1 chip</source>
        <translation>ROM, RAM und %1-Chip</translation>
    </message>
    <message>
        <source>ROM, Save RAM and %1 chip</source>
        <translation>ROM, Speicher-RAM und %1-Chip</translation>
    </message>
    <message>
        <source>ROM, battery and %1 chip</source>
        <translation>ROM, Batterie und %1-Chip</translation>
    </message>
    <message>
        <source>%1 KiloBits</source>
        <translation>%1 Kilobit</translation>
    </message>
    <message numerus="yes">
        <source>%n MegaBit</source>
        <translation>
            <numerusform>%n Megabit</numerusform>
            <numerusform>%n Megabit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n MegaBits</source>
        <translation>
            <numerusform>%n Megabit</numerusform>
            <numerusform>%n Megabit</numerusform>
        </translation>
    </message>
    <message>
        <source>Japan (NTSC)</source>
        <translation>Japan (NTSC)</translation>
    </message>
    <message>
        <source>USA (NTSC)</source>
        <translation>USA (NTSC)</translation>
    </message>
    <message>
        <source>Australia, Europe, Oceania and Asia (PAL)</source>
        <translation>Australien, Europa, Ozeanien und Asien (PAL)</translation>
    </message>
    <message>
        <source>Sweden (PAL)</source>
        <translation>Schweden (PAL)</translation>
    </message>
    <message>
        <source>Finland (PAL)</source>
        <translation>Finnland (PAL)</translation>
    </message>
    <message>
        <source>Denmark (PAL)</source>
        <translation>Dänemark (PAL)</translation>
    </message>
    <message>
        <source>France (PAL)</source>
        <translation>Frankreich (PAL)</translation>
    </message>
    <message>
        <source>Holland (PAL)</source>
        <translation>Niederlande (PAL)</translation>
    </message>
    <message>
        <source>Spain (PAL)</source>
        <translation>Spanien (PAL)</translation>
    </message>
    <message>
        <source>Germany, Austria and Switzerland (PAL)</source>
        <translation>Deutschland, Österreich und Schweiz (PAL)</translation>
    </message>
    <message>
        <source>Italy (PAL)</source>
        <translation>Italien (PAL)</translation>
    </message>
    <message>
        <source>Hong Kong and China (PAL)</source>
        <translation>Hongkong und China (PAL)</translation>
    </message>
    <message>
        <source>Indonesia (PAL)</source>
        <translation>Indonesien (PAL)</translation>
    </message>
    <message>
        <source>Korea (PAL)</source>
        <translation>Korea (PAL)</translation>
    </message>
    <message>
        <source>ROM, Save RAM, SPC7110 chip and real-time clock</source>
        <translation>ROM, Speicher-RAM, SPC7110-Chip und Echtzeituhr</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>FastROM (120ns)</source>
        <translation>FastROM (120 ns)</translation>
    </message>
    <message>
        <source>SlowROM (200ns)</source>
        <translation>SlowROM (200 ns)</translation>
    </message>
    <message>
        <source>LoROM (32kb banks)</source>
        <translation>LoROM (32-KB-Bänke)</translation>
    </message>
    <message>
        <source>HiROM (64kb banks)</source>
        <translation>HiROM (64-KB-Bänke)</translation>
    </message>
    <message>
        <source>LoROM with S-DD1 (32kb banks)</source>
        <translation>LoROM mit S-DD1 (32-KB-Bänke)</translation>
    </message>
    <message>
        <source>LoROM with SA-1 (32kb banks)</source>
        <translation>LoROM mit SA-1 (32-KB-Bänke)</translation>
    </message>
    <message>
        <source>ExHiROM (64kb banks)</source>
        <translation>ExHiROM (64-KB-Bänke)</translation>
    </message>
    <message>
        <source>HiROM with SPC7110 (64kb banks)</source>
        <translation>HiROM mit SPC7110 (64-KB-Bänke)</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>Your settings and game list could not be saved to</source>
        <translation>Deine Einstellungen und deine Spieleliste konnten nicht gespeichert werden in</translation>
    </message>
    <message>
        <source>because %1.</source>
        <translation>weil: %1.</translation>
    </message>
    <message>
        <source>The file as it was before is unchanged. Free some space or make the folder writable, then choose Exit again to save.</source>
        <translation>Die Datei ist unverändert wie zuvor. Schaffe Platz oder mache den Ordner beschreibbar und wähle dann erneut Beenden, um zu speichern.</translation>
    </message>
    <message>
        <source>Quit anyway and lose this session&apos;s changes?</source>
        <translation>Trotzdem beenden und die Änderungen dieser Sitzung verlieren?</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>(not known)</source>
        <translation>(nicht bekannt)</translation>
    </message>
    <message>
        <source>States: %1</source>
        <translation>Spielstände: %1</translation>
    </message>
    <message>
        <source>Battery saves: %1</source>
        <translation>Batteriespeicher: %1</translation>
    </message>
    <message>
        <source>Screenshots: %1</source>
        <translation>Bildschirmfotos: %1</translation>
    </message>
    <message>
        <source>%1 (launch files)</source>
        <translation>%1 (Startdateien)</translation>
    </message>
</context>
<context>
    <name>SaveStates</name>
    <message>
        <source>The save file %1 could not be moved to the trash, so it was kept.</source>
        <translation>Die Speicherdatei %1 konnte nicht in den Papierkorb verschoben werden und wurde behalten.</translation>
    </message>
    <message>
        <source>(%1) Used</source>
        <translation>(%1) Belegt</translation>
    </message>
    <message>
        <source>(%1) Empty</source>
        <translation>(%1) Leer</translation>
    </message>
    <message>
        <source>SRAM File</source>
        <translation>SRAM-Datei</translation>
    </message>
    <message>
        <source>No SRAM File</source>
        <translation>Keine SRAM-Datei</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is damaged; what could be read is used</source>
        <translation>sie ist beschädigt; was gelesen werden konnte, wird verwendet</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>die Datei oder ihr Ordner kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SnapshotWizard</name>
    <message>
        <source>There&apos;s already a snapshot for this game, do you want to replace it with this one?</source>
        <translation>Für dieses Spiel gibt es schon einen Schnappschuss. Möchtest du ihn durch diesen ersetzen?</translation>
    </message>
    <message>
        <source>These pictures could not be renamed and keep their names:</source>
        <translation>Diese Bilder konnten nicht umbenannt werden und behalten ihre Namen:</translation>
    </message>
    <message>
        <source>Snapshot Wizard</source>
        <translation>Schnappschuss-Assistent</translation>
    </message>
    <message>
        <source>Snapshot Wizard found the following new images:</source>
        <translation>Der Schnappschuss-Assistent hat diese neuen Bilder gefunden:</translation>
    </message>
    <message>
        <source>&amp;Use Snapshot</source>
        <translation>Als Schnappschuss &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The snapshot folder %1 cannot be made</source>
        <translation>Der Schnappschuss-Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The picture could not be moved to %1</source>
        <translation>Das Bild konnte nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>New images</source>
        <translation>Neue Bilder</translation>
    </message>
    <message>
        <source>The chosen image</source>
        <translation>Das gewählte Bild</translation>
    </message>
    <message>
        <source>%1 is now the snapshot of this game (%2).</source>
        <translation>%1 ist jetzt der Schnappschuss dieses Spiels (%2).</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>The snapshot was not changed: the picture %1 could not be copied into %2.</source>
        <translation>Der Schnappschuss wurde nicht geändert: Das Bild %1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The snapshot was not changed: the old snapshot %1 cannot be deleted.</source>
        <translation>Der Schnappschuss wurde nicht geändert: Der alte Schnappschuss %1 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The snapshot could not be written as %1.</source>
        <translation>Der Schnappschuss konnte nicht als %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file</source>
        <translation>Die Einstellungsdatei</translation>
    </message>
    <message>
        <source>could not be read as it was: %1.</source>
        <translation>konnte nicht so gelesen werden, wie sie war: %1.</translation>
    </message>
    <message>
        <source>A copy of the file as it was is kept as</source>
        <translation>Eine Kopie der Datei, wie sie war, liegt unter</translation>
    </message>
    <message>
        <source>It was moved, unchanged, to</source>
        <translation>Sie wurde unverändert verschoben nach</translation>
    </message>
    <message>
        <source>%1 starts with its default settings.</source>
        <translation>%1 startet mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>It could not be moved aside; %1 starts with its default settings and cannot save them there.</source>
        <translation>Sie konnte nicht beiseitegelegt werden; %1 startet mit seinen Standardeinstellungen und kann sie dort nicht speichern.</translation>
    </message>
    <message>
        <source>If no other copy of %1 runs, on this computer or another that shares this folder, it can be taken over. Take it over and start?</source>
        <translation>Wenn keine andere Instanz von %1 läuft, weder auf diesem noch auf einem anderen Rechner, der diesen Ordner teilt, kann sie übernommen werden. Übernehmen und starten?</translation>
    </message>
    <message>
        <source>No ends this copy without changing anything.</source>
        <translation>„Nein“ beendet diese Instanz, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <source>Looking for moved games</source>
        <translation>Suche nach verschobenen Spielen</translation>
    </message>
    <message>
        <source>%1 is already running and owns the settings file</source>
        <translation>%1 läuft bereits und besitzt die Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 is already running (process %2) and owns the settings file</source>
        <translation>%1 läuft bereits (Prozess %2) und besitzt die Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 is already running (process %2 on %3) and owns the settings file</source>
        <translation>%1 läuft bereits (Prozess %2 auf %3) und besitzt die Einstellungsdatei</translation>
    </message>
    <message>
        <source>Only one copy can keep your games and settings at a time; switch to the running window. This copy ends without changing anything.</source>
        <translation>Nur eine Instanz kann deine Spiele und Einstellungen gleichzeitig führen; wechsle zum laufenden Fenster. Diese Instanz endet, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <source>%1 plays with %2</source>
        <translation>%1 spielt mit %2</translation>
    </message>
    <message>
        <source>%1 (found on this computer; change it in Options &gt; Front-End Settings... &gt; Emulators).</source>
        <translation>%1 (auf diesem Rechner gefunden; ändern unter Optionen &gt; Front-End-Einstellungen... &gt; Emulatoren).</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>verified</source>
        <translation>verifiziert</translation>
    </message>
    <message>
        <source>bad dump</source>
        <translation>fehlerhafter Dump</translation>
    </message>
    <message>
        <source>not in DAT</source>
        <translation>nicht in der DAT</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>gepatcht</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>verified: %1, bad dump: %2, not in DAT: %3, unreadable: %4, missing: %5</source>
        <translation>verifiziert: %1, fehlerhafter Dump: %2, nicht in der DAT: %3, unlesbar: %4, fehlend: %5</translation>
    </message>
    <message>
        <source>, patched: %1</source>
        <translation>, gepatcht: %1</translation>
    </message>
    <message>
        <source>base not found: %1</source>
        <translation>Basis nicht gefunden: %1</translation>
    </message>
    <message>
        <source>base %1: %2</source>
        <translation>Basis %1: %2</translation>
    </message>
    <message>
        <source>base %1: %2, %3</source>
        <translation>Basis %1: %2, %3</translation>
    </message>
    <message>
        <source>The hashes read could not be kept in %1: %2. The verification went on; the next one reads these files again.</source>
        <translation>Die gelesenen Prüfsummen konnten nicht in %1 gespeichert werden: %2. Die Prüfung lief weiter; die nächste liest diese Dateien erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game, read (%1 MB).</source>
        <translation>
            <numerusform>%Ln Spiel, gelesen (%1 MB).</numerusform>
            <numerusform>%Ln Spiele, alle gelesen (%1 MB).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games, all read (%1 MB).</source>
        <translation>
            <numerusform>%Ln Spiel, gelesen (%1 MB).</numerusform>
            <numerusform>%Ln Spiele, alle gelesen (%1 MB).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game, none changed since the last verification.</source>
        <translation>
            <numerusform>%Ln Spiel, seit der letzten Prüfung unverändert.</numerusform>
            <numerusform>%Ln Spiele, keines seit der letzten Prüfung verändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games, none changed since the last verification.</source>
        <translation>
            <numerusform>%Ln Spiel, seit der letzten Prüfung unverändert.</numerusform>
            <numerusform>%Ln Spiele, keines seit der letzten Prüfung verändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games: %1 read (%2 MB), %3 unchanged since the last verification.</source>
        <translation>
            <numerusform>%Ln Spiel: %1 gelesen (%2 MB), %3 seit der letzten Prüfung unverändert.</numerusform>
            <numerusform>%Ln Spiele: %1 gelesen (%2 MB), %3 seit der letzten Prüfung unverändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerifyCli</name>
    <message>
        <source>Usage: cartobox --verify DAT [DAT...] [--csv FILE] [--rename]</source>
        <translation>Aufruf: cartobox --verify DAT [DAT...] [--csv DATEI] [--rename]</translation>
    </message>
    <message>
        <source>--csv needs a file name.</source>
        <translation>--csv braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Unbekanntes Argument: %1</translation>
    </message>
    <message>
        <source>The CSV file %1 is not written: %2.</source>
        <translation>Die CSV-Datei %1 wird nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>%1 is running (or its lock file %2 is in doubt); close it first, then verify again.</source>
        <translation>%1 läuft bereits (oder seine Sperrdatei %2 ist zweifelhaft); beende es zuerst und prüfe dann erneut.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Die CSV-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
</context>
<context>
    <name>VerifyMarks</name>
    <message>
        <source>Not verified yet</source>
        <translation>Noch nicht verifiziert</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>clsRomInfo</name>
    <message>
        <source>matches the image</source>
        <translation>passt zum Abbild</translation>
    </message>
    <message>
        <source>does not match: bad dump, hack or translation; the image sums to %1</source>
        <translation>passt nicht: fehlerhafter Dump, Hack oder Übersetzung; das Abbild ergibt %1</translation>
    </message>
    <message>
        <source>cannot be verified</source>
        <translation>kann nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A game manager and launcher for Super Nintendo game images: it lists the games of your folders under the titles in their headers, shows each game&apos;s header, snapshot and box art, and starts it in the emulator you choose, with its saves and save states at hand.

Built with Qt %1, libzip, libarchive, SQLite and SDL. The Snes9X profiles are edited by the Profiler library (Vornlib).

Game facts from %2, read offline; RetroAchievements hashes by rcheevos.</source>
        <translation>Eine Spieleverwaltung und ein Starter für Super-Nintendo-Spielabbilder: Sie listet die Spiele deiner Ordner unter den Titeln aus ihren Headern auf, zeigt zu jedem Spiel Header, Schnappschuss und Cover und startet es im Emulator deiner Wahl, mit seinen Spielständen und Speicherständen zur Hand.

Gebaut mit Qt %1, libzip, libarchive, SQLite und SDL. Die Snes9X-Profile bearbeitet die Profiler-Bibliothek (Vornlib).

Spielinfos aus %2, offline gelesen; RetroAchievements-Hashes von rcheevos.</translation>
    </message>
</context>
<context>
    <name>frmCouch</name>
    <message>
        <source>%1 Couch Mode</source>
        <translation>%1 Couch-Modus</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Picture of the chosen game</source>
        <translation>Bild des gewählten Spiels</translation>
    </message>
    <message>
        <source>A / Return: Play    B / Escape: Back    X / Ctrl+D: Favourite    Y / F3: Search    L, R / PgUp, PgDn: Lists    Start / Menu: Menu</source>
        <translation>A / Eingabe: Spielen    B / Esc: Zurück    X / Strg+D: Favorit    Y / F3: Suchen    L, R / Bild↑, Bild↓: Listen    Start / Menü: Menü</translation>
    </message>
    <message>
        <source>No games here.</source>
        <translation>Hier gibt es keine Spiele.</translation>
    </message>
    <message>
        <source>Leave couch mode, or quit %1?</source>
        <translation>Couch-Modus verlassen oder %1 beenden?</translation>
    </message>
    <message>
        <source>Leave Couch Mode</source>
        <translation>Couch-Modus verlassen</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sortieren nach %1</translation>
    </message>
    <message>
        <source>Start in Couch Mode</source>
        <translation>Im Couch-Modus starten</translation>
    </message>
    <message>
        <source>Only the First Gamepad</source>
        <translation>Nur das erste Gamepad</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Choose Games by Facts...</source>
        <translation>Spiele nach Angaben wählen...</translation>
    </message>
    <message>
        <source>All Games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Choose Games</source>
        <translation>Spiele wählen</translation>
    </message>
</context>
<context>
    <name>frmDatRename</name>
    <message>
        <source>Rename Files to Their DAT Names</source>
        <translation>Dateien nach ihren DAT-Namen umbenennen</translation>
    </message>
    <message>
        <source>%1 of %2 files would take their DAT names. A file is never renamed over another; captions, groups, emulators, profiles, snapshots, states, battery saves and the play history follow (the files that move are listed under each game).</source>
        <translation>%1 von %2 Dateien würden ihre DAT-Namen bekommen. Eine Datei wird nie über eine andere umbenannt; Titel, Gruppen, Emulatoren, Profile, Schnappschüsse, Spielstände, Batteriespeicher und der Spielverlauf ziehen mit (die mitbewegten Dateien stehen unter jedem Spiel).</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Not renamed because</source>
        <translation>Nicht umbenannt, weil</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rena&amp;me Files to Their DAT Names...</source>
        <translation>Dateien nach DAT-Namen &amp;umbenennen...</translation>
    </message>
    <message>
        <source>No file needs a new name: verify the games with DAT files first (Options &gt; Verify with DAT Files...), or every game found in a DAT already has its DAT name.</source>
        <translation>Keine Datei braucht einen neuen Namen: Prüfe die Spiele zuerst mit DAT-Dateien (Optionen &gt; Mit DAT-Dateien prüfen...), oder jedes in einer DAT gefundene Spiel hat schon seinen DAT-Namen.</translation>
    </message>
    <message numerus="yes">
        <source>%n files renamed.</source>
        <translation>
            <numerusform>%n Datei umbenannt.</numerusform>
            <numerusform>%n Dateien umbenannt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not renamed:</source>
        <translation>Nicht umbenannt:</translation>
    </message>
    <message>
        <source>Files and their new names</source>
        <translation>Dateien und ihre neuen Namen</translation>
    </message>
</context>
<context>
    <name>frmEventLog</name>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
</context>
<context>
    <name>frmExportGameList</name>
    <message>
        <source>Caption</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Entire List</source>
        <translation>Ganze Liste</translation>
    </message>
    <message>
        <source>Specific Game Folder:</source>
        <translation>Bestimmter Spieleordner:</translation>
    </message>
    <message>
        <source>Specific Group:</source>
        <translation>Bestimmte Gruppe:</translation>
    </message>
    <message>
        <source>By File Pattern:</source>
        <translation>Nach Dateimuster:</translation>
    </message>
    <message>
        <source>&amp;Times Played</source>
        <translation>&amp;Anzahl gespielt</translation>
    </message>
    <message>
        <source>Play T&amp;ime</source>
        <translation>Spiel&amp;zeit</translation>
    </message>
    <message>
        <source>&amp;Last Played</source>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Export Game List</source>
        <translation>Spieleliste exportieren</translation>
    </message>
    <message>
        <source>Export Method</source>
        <translation>Was exportiert wird</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>HTML (*.htm;*.html)</source>
        <translation>HTML (*.htm;*.html)</translation>
    </message>
    <message>
        <source>gamelist.xml of a game folder</source>
        <translation>gamelist.xml eines Spieleordners</translation>
    </message>
    <message>
        <source>RetroArch Playlist (*.lpl)</source>
        <translation>RetroArch-Wiedergabeliste (*.lpl)</translation>
    </message>
    <message>
        <source>For frontends that read gamelist.xml: each game&apos;s path, caption, favourite, play count, last play and snapshot</source>
        <translation>Für Frontends, die gamelist.xml lesen: Pfad, Titel, Favorit, Anzahl der Spiele, letztes Spiel und Schnappschuss jedes Spiels</translation>
    </message>
    <message>
        <source>For RetroArch&apos;s playlists folder: each game&apos;s path, caption and core</source>
        <translation>Für den Wiedergabelisten-Ordner von RetroArch: Pfad, Titel und Core jedes Spiels</translation>
    </message>
    <message>
        <source>Write Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Play History Columns</source>
        <translation>Spalten aus dem Spielverlauf</translation>
    </message>
    <message>
        <source>Sort Method</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Sort By:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>A gamelist.xml lists the games of one folder: choose &quot;Specific Game Folder&quot; and the folder.</source>
        <translation>Eine gamelist.xml listet die Spiele eines Ordners: Wähle „Bestimmter Spieleordner“ und den Ordner.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>gamelist.xml (gamelist.xml)</source>
        <translation>gamelist.xml (gamelist.xml)</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>%1 is not written: %2.</source>
        <translation>%1 wird nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 gibt es schon.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Game List Exported!</source>
        <translation>Spieleliste exportiert!</translation>
    </message>
    <message>
        <source>Unknown Error, Export Failed!</source>
        <translation>Unbekannter Fehler, Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Exporting the game list</source>
        <translation>Die Spieleliste wird exportiert</translation>
    </message>
</context>
<context>
    <name>frmFactsPage</name>
    <message>
        <source>Genre, players, year, developer and more are read from these folders, offline. RetroArch&apos;s game database is found where its settings say; put libretro&apos;s metadat files or GameDataBase&apos;s table in any folder below.</source>
        <translation>Genre, Spieler, Jahr, Entwickler und mehr werden offline aus diesen Ordnern gelesen. RetroArchs Spieldatenbank wird dort gefunden, wo seine Einstellungen sie nennen; lege die metadat-Dateien von libretro oder die Tabelle von GameDataBase in einen beliebigen Ordner darunter.</translation>
    </message>
    <message>
        <source>Folders of game facts</source>
        <translation>Ordner mit Spielinfos</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Facts from: %1</source>
        <translation>Angaben aus: %1</translation>
    </message>
    <message>
        <source>RetroArch&apos;s database</source>
        <translation>RetroArchs Datenbank</translation>
    </message>
    <message>
        <source>Cartobox&apos;s own</source>
        <translation>Cartobox’ eigener</translation>
    </message>
    <message>
        <source>Cartobox&apos;s own, not made yet</source>
        <translation>Cartobox’ eigener, noch nicht angelegt</translation>
    </message>
    <message>
        <source>No facts files found yet.</source>
        <translation>Noch keine Dateien mit Spielinfos gefunden.</translation>
    </message>
    <message>
        <source>Found: %1 RetroArch database file(s), %2 metadat file(s), %3 GameDataBase table(s).</source>
        <translation>Gefunden: %1 RetroArch-Datenbank(en), %2 metadat-Datei(en), %3 GameDataBase-Tabelle(n).</translation>
    </message>
    <message>
        <source>Please choose a folder of game facts:</source>
        <translation>Bitte wähle einen Ordner mit Spielinfos:</translation>
    </message>
</context>
<context>
    <name>frmGamelistImport</name>
    <message>
        <source>Import gamelist.xml</source>
        <translation>gamelist.xml importieren</translation>
    </message>
    <message>
        <source>What importing %1 would change:</source>
        <translation>Was der Import von %1 ändern würde:</translation>
    </message>
    <message>
        <source>&amp;Use the file&apos;s names as captions (%1 differ)</source>
        <translation>Namen aus der Datei als Titel &amp;verwenden (%1 abweichend)</translation>
    </message>
    <message>
        <source>Play counts are kept as plays elsewhere, never as play time measured here. No file but the settings file and the play history is written.</source>
        <translation>Spielzähler werden als anderswo gespielte Spiele gespeichert, nie als hier gemessene Spielzeit. Außer der Einstellungsdatei und dem Spielverlauf wird keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>gamelist.xml (gamelist.xml)</source>
        <translation>gamelist.xml (gamelist.xml)</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Import gamelist.xml...</source>
        <translation>gamelist.xml &amp;importieren...</translation>
    </message>
    <message>
        <source>What importing would change</source>
        <translation>Was der Import ändern würde</translation>
    </message>
</context>
<context>
    <name>frmGroupManager</name>
    <message>
        <source>Group Manager</source>
        <translation>Gruppenverwaltung</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Enter the new group&apos;s caption:</source>
        <translation>Name der neuen Gruppe:</translation>
    </message>
    <message>
        <source>Create Group</source>
        <translation>Gruppe anlegen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Couch Mode</source>
        <translation>&amp;Couch-Modus</translation>
    </message>
    <message>
        <source>&amp;Start in Couch Mode</source>
        <translation>Im Couch-Modus &amp;starten</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>Plays with %1</source>
        <translation>Läuft mit %1</translation>
    </message>
    <message>
        <source>Find a game in every group (Ctrl+F)</source>
        <translation>Spiel in allen Gruppen suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>No game folder yet.

Add the folder that holds your SNES games (.sfc, .smc, .zip and the other game files): %1 lists every game in it, by the title in its header.</source>
        <translation>Noch kein Spieleordner.

Füge den Ordner hinzu, der deine SNES-Spiele enthält (.sfc, .smc, .zip und die anderen Spieledateien): %1 listet jedes Spiel darin auf, mit dem Titel aus seinem Header.</translation>
    </message>
    <message>
        <source>&amp;Add Game Folder...</source>
        <translation>Spiele&amp;ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Remove</source>
        <translation>Entfernen &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Group Manager</source>
        <translation>&amp;Gruppenverwaltung</translation>
    </message>
    <message>
        <source>&amp;Front-End Settings...</source>
        <translation>&amp;Front-End-Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Removed Games...</source>
        <translation>&amp;Entfernte Spiele...</translation>
    </message>
    <message>
        <source>&amp;Sort List By</source>
        <translation>Liste &amp;sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>&amp;Last Played</source>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>&amp;Spielzeit</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Game &amp;List</source>
        <translation>Spiele&amp;liste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Options &gt; Front-End Settings... &gt; General Options &gt; Most games</source>
        <translation>Optionen &gt; Front-End-Einstellungen... &gt; Allgemein &gt; Höchstzahl Spiele</translation>
    </message>
    <message>
        <source>The game list is full (%1 games): %2 left out. Raise &quot;Most games&quot; in %3.</source>
        <translation>Die Spieleliste ist voll (%1 Spiele): %2 wurden ausgelassen. Erhöhe „Höchstzahl Spiele“ unter %3.</translation>
    </message>
    <message>
        <source>The game list holds at most %1 games, and your game folders have more: %2 games were left out.</source>
        <translation>Die Spieleliste fasst höchstens %1 Spiele, und deine Spieleordner enthalten mehr: %2 Spiele wurden ausgelassen.</translation>
    </message>
    <message>
        <source>To list them, raise the number in %1 (up to %2); it takes effect at the next start.</source>
        <translation>Um sie aufzulisten, erhöhe die Zahl unter %1 (bis %2); das wirkt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Please choose a folder containing SNES games:</source>
        <translation>Bitte wähle einen Ordner mit SNES-Spielen:</translation>
    </message>
    <message>
        <source>No game matches &quot;%1&quot;</source>
        <translation>Kein Spiel passt zu „%1“</translation>
    </message>
    <message>
        <source>View the Event Log before Ending?</source>
        <translation>Vor dem Beenden das Ereignisprotokoll ansehen?</translation>
    </message>
    <message>
        <source>&amp;ROM Menu</source>
        <translation>&amp;Spielmenü</translation>
    </message>
    <message>
        <source>&amp;Launch Using...</source>
        <translation>St&amp;arten mit...</translation>
    </message>
    <message>
        <source>Play &amp;With</source>
        <translation>Spielen &amp;mit</translation>
    </message>
    <message>
        <source>&amp;Profile...</source>
        <translation>&amp;Profil...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Sa&amp;ve States</source>
        <translation>Spiel&amp;stände</translation>
    </message>
    <message>
        <source>&amp;All Emulators...</source>
        <translation>&amp;Alle Emulatoren...</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>Send To &amp;Group...</source>
        <translation>In &amp;Gruppe verschieben...</translation>
    </message>
    <message>
        <source>&amp;Fixed Group</source>
        <translation>&amp;Feste Gruppe</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>&amp;Neue Gruppe...</translation>
    </message>
    <message>
        <source>&amp;Snapshot...</source>
        <translation>Sch&amp;nappschuss...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Patch &amp;Base...</source>
        <translation>Patch-&amp;Basis...</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>Spiel&amp;info...</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Group or list</source>
        <translation>Gruppe oder Liste</translation>
    </message>
    <message>
        <source>Search every group</source>
        <translation>In allen Gruppen suchen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Picture of the chosen game</source>
        <translation>Bild des gewählten Spiels</translation>
    </message>
    <message>
        <source>The favourite mark could not be kept: %1</source>
        <translation>Die Favoriten-Markierung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the play history is not open.</source>
        <translation>der Spielverlauf ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>the game file cannot be read, or the play history cannot be written.</source>
        <translation>die Spieldatei kann nicht gelesen oder der Spielverlauf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 cannot play now: %2.</source>
        <translation>%1 kann gerade nicht spielen: %2.</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
    <message>
        <source>&amp;Profile (%1)...</source>
        <translation>&amp;Profil (%1)...</translation>
    </message>
    <message>
        <source>Nothing to make a profile for: %1.</source>
        <translation>Kein Profil anzulegen: %1.</translation>
    </message>
    <message>
        <source>Nothing to edit: %1.</source>
        <translation>Nichts zu bearbeiten: %1.</translation>
    </message>
    <message>
        <source>Nothing to edit: no profile is chosen for this game.</source>
        <translation>Nichts zu bearbeiten: für dieses Spiel ist kein Profil gewählt.</translation>
    </message>
    <message>
        <source>Edit the profile %1.</source>
        <translation>Das Profil %1 bearbeiten.</translation>
    </message>
    <message>
        <source>Enter the new group&apos;s caption:</source>
        <translation>Name der neuen Gruppe:</translation>
    </message>
    <message>
        <source>Create Group</source>
        <translation>Gruppe anlegen</translation>
    </message>
    <message>
        <source>Choose the game %1 patches</source>
        <translation>Wähle das Spiel, das %1 patcht</translation>
    </message>
    <message>
        <source>SNES Games (*.sfc *.smc *.swc *.fig *.058 *.078 *.1 *.zip *.7z)</source>
        <translation>SNES-Spiele (*.sfc *.smc *.swc *.fig *.058 *.078 *.1 *.zip *.7z)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is not a game file this patch can apply to.</source>
        <translation>%1 ist keine Spieldatei, auf die dieser Patch passt.</translation>
    </message>
    <message>
        <source>%1 patches %2.</source>
        <translation>%1 patcht %2.</translation>
    </message>
    <message>
        <source>Enter a new caption for:</source>
        <translation>Neuer Titel für:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>A caption cannot hold &quot;;&quot;: it separates what is stored of each game. The caption stays %1.</source>
        <translation>Ein Titel darf kein „;“ enthalten: es trennt, was zu jedem Spiel gespeichert wird. Der Titel bleibt %1.</translation>
    </message>
    <message>
        <source>Caption cannot be renamed, the caption you entered is already used.</source>
        <translation>Der Titel kann nicht geändert werden, der eingegebene Titel wird schon verwendet.</translation>
    </message>
    <message>
        <source>The file you are requesting information for is compressed.</source>
        <translation>Die Datei, zu der du Informationen möchtest, ist komprimiert.</translation>
    </message>
    <message>
        <source>Do you want to decompress it and retrieve the additional internal data?</source>
        <translation>Möchtest du sie entpacken und die weiteren internen Daten lesen?</translation>
    </message>
    <message>
        <source>Pick New Snapshot</source>
        <translation>Neuen Schnappschuss wählen</translation>
    </message>
    <message>
        <source>Can&apos;t Change Snapshot, Source appears to match target</source>
        <translation>Schnappschuss kann nicht geändert werden, Quelle und Ziel scheinen gleich zu sein</translation>
    </message>
    <message>
        <source>REASON: The snapshot you picked is already used by the selected game.</source>
        <translation>GRUND: Der gewählte Schnappschuss wird schon vom gewählten Spiel verwendet.</translation>
    </message>
    <message>
        <source>If your sure the snapshot you chose is not being displayed it may be because you have multiple snapshot files for the selected game in the snapshot folder. (for example &apos;ff3.bmp&apos; and &apos;ff3.gif&apos;)</source>
        <translation>Wenn du sicher bist, dass der gewählte Schnappschuss nicht angezeigt wird, liegen vielleicht mehrere Schnappschuss-Dateien für das gewählte Spiel im Schnappschuss-Ordner (zum Beispiel &apos;ff3.bmp&apos; und &apos;ff3.gif&apos;).</translation>
    </message>
    <message>
        <source>SOLUTION: Look through the images in the snapshot folder and delete any images the have the same base filename (filename without extension) and delete the ones you don&apos;t want used.</source>
        <translation>LÖSUNG: Sieh die Bilder im Schnappschuss-Ordner durch und lösche die Bilder mit gleichem Dateinamen (ohne Endung), die nicht verwendet werden sollen.</translation>
    </message>
    <message>
        <source>Warning, replacing the snapshot with the one you have chosen will permanently delete all previous snapshots for this game.</source>
        <translation>Achtung: Wenn du den Schnappschuss durch den gewählten ersetzt, werden alle bisherigen Schnappschüsse dieses Spiels endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace it?</source>
        <translation>Möchtest du ihn wirklich ersetzen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Cannot open snapshot, none exist.</source>
        <translation>Schnappschuss kann nicht geöffnet werden, es gibt keinen.</translation>
    </message>
    <message>
        <source>&amp;Debug Options</source>
        <translation>&amp;Debug-Optionen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&lt;no profiles found&gt;</source>
        <translation>&lt;keine Profile gefunden&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the list (its file stays). Ctrl+Z (Edit &gt; Undo Remove) brings it back, as does Options &gt; Removed Games...</source>
        <translation>„%1“ wurde aus der Liste entfernt (die Datei bleibt). Strg+Z (Bearbeiten &gt; Entfernen rückgängig) holt es zurück, ebenso Optionen &gt; Entfernte Spiele...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back in the list.</source>
        <translation>„%1“ ist wieder in der Liste.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game found in %1</source>
        <translation>
            <numerusform>%Ln Spiel gefunden in %1</numerusform>
            <numerusform>%Ln Spiele gefunden in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games found in %1</source>
        <translation>
            <numerusform>%Ln Spiel gefunden in %1</numerusform>
            <numerusform>%Ln Spiele gefunden in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games match</source>
        <translation>
            <numerusform>%Ln Treffer</numerusform>
            <numerusform>%Ln Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the game folders was stopped: the list is empty until they are read again (at the next start, or when a folder is added in Options &gt; Front-End Settings... &gt; ROM Folders).</source>
        <translation>Das Lesen der Spieleordner wurde angehalten: Die Liste bleibt leer, bis sie wieder gelesen werden (beim nächsten Start oder wenn du unter Optionen &gt; Front-End-Einstellungen... &gt; ROM-Ordner einen Ordner hinzufügst).</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Developer</source>
        <translation>&amp;Entwickler</translation>
    </message>
</context>
<context>
    <name>frmMediaPage</name>
    <message>
        <source>Folders of pictures scraped by other frontends</source>
        <translation>Bilderordner, die andere Frontends heruntergeladen haben</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Holds:</source>
        <translation>&amp;Enthält:</translation>
    </message>
    <message>
        <source>A game without a snapshot shows its first picture of these, in this order</source>
        <translation>Ein Spiel ohne Schnappschuss zeigt sein erstes Bild dieser Arten, in dieser Reihenfolge</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>H&amp;och</translation>
    </message>
    <message>
        <source>Dow&amp;n</source>
        <translation>Ru&amp;nter</translation>
    </message>
    <message>
        <source>Please choose a folder of game pictures:</source>
        <translation>Bitte wähle einen Ordner mit Spielebildern:</translation>
    </message>
    <message>
        <source>Picture folders</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Kinds of pictures, in the order they are shown</source>
        <translation>Bildarten, in der Reihenfolge, in der sie gezeigt werden</translation>
    </message>
</context>
<context>
    <name>frmRemovedGames</name>
    <message>
        <source>Removed Games</source>
        <translation>Entfernte Spiele</translation>
    </message>
    <message>
        <source>Games removed from the list. Choose the ones to bring back:</source>
        <translation>Aus der Liste entfernte Spiele. Wähle die, die zurückkommen sollen:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmRomInfo</name>
    <message>
        <source>Game Information</source>
        <translation>Spielinformationen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>The game&apos;s display title</source>
        <translation>Der angezeigte Titel des Spiels</translation>
    </message>
    <message>
        <source>&amp;Internal Title</source>
        <translation>&amp;Interner Titel</translation>
    </message>
    <message>
        <source>Retrieves the game&apos;s internal caption</source>
        <translation>Holt den internen Titel des Spiels</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>DAT: %1</source>
        <translation>DAT: %1</translation>
    </message>
    <message>
        <source>Base in DAT: %1 (%2)</source>
        <translation>Basis in der DAT: %1 (%2)</translation>
    </message>
    <message>
        <source>Base in DAT: %1</source>
        <translation>Basis in der DAT: %1</translation>
    </message>
    <message>
        <source>ROM Size:</source>
        <translation>ROM-Größe:</translation>
    </message>
    <message>
        <source>ROM Type:</source>
        <translation>ROM-Typ:</translation>
    </message>
    <message>
        <source>SRAM Size:</source>
        <translation>SRAM-Größe:</translation>
    </message>
    <message>
        <source>ROM Speed:</source>
        <translation>ROM-Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Bank Size:</source>
        <translation>Bankgröße:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>License:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Prüfsumme:</translation>
    </message>
    <message>
        <source>The internal caption of this game is invalid!</source>
        <translation>Der interne Titel dieses Spiels ist ungültig!</translation>
    </message>
    <message>
        <source>The game has no caption, please enter one!</source>
        <translation>Das Spiel hat keinen Titel, bitte gib einen ein!</translation>
    </message>
    <message>
        <source>The caption you entered is already used by another game, please enter another.</source>
        <translation>Der eingegebene Titel wird schon von einem anderen Spiel verwendet, bitte gib einen anderen ein.</translation>
    </message>
    <message>
        <source>What the game&apos;s header says</source>
        <translation>Was der Header des Spiels sagt</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Angaben</translation>
    </message>
    <message>
        <source>&amp;Header</source>
        <translation>&amp;Header</translation>
    </message>
</context>
<context>
    <name>frmSaveFiles</name>
    <message>
        <source>Battery save</source>
        <translation>Batteriespeicher</translation>
    </message>
    <message>
        <source>Automatic state</source>
        <translation>Automatischer Spielstand</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Spielstand %1</translation>
    </message>
    <message>
        <source>Save States: %1</source>
        <translation>Spielstände: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speicherstand</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Copy Battery Save To...</source>
        <translation>Batteriespeicher &amp;kopieren nach...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(nothing saved)</source>
        <translation>(nichts gespeichert)</translation>
    </message>
    <message>
        <source>Asks before the file goes to the trash.</source>
        <translation>Fragt, bevor die Datei in den Papierkorb geht.</translation>
    </message>
    <message>
        <source>Move this file to the trash?</source>
        <translation>Diese Datei in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>The save file %1 could not be moved to the trash, so it was kept.</source>
        <translation>Die Speicherdatei %1 konnte nicht in den Papierkorb verschoben werden und wurde behalten.</translation>
    </message>
    <message>
        <source>%1 already has a battery save for this game:</source>
        <translation>%1 hat schon einen Batteriespeicher für dieses Spiel:</translation>
    </message>
    <message>
        <source>%1 (saved %2)</source>
        <translation>%1 (gespeichert %2)</translation>
    </message>
    <message>
        <source>Replace it with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>%1 (saved %2)?</source>
        <translation>%1 (gespeichert %2)?</translation>
    </message>
    <message>
        <source>The one there now goes to the trash.</source>
        <translation>Der jetzige geht in den Papierkorb.</translation>
    </message>
    <message>
        <source>The battery save was not copied: %1.</source>
        <translation>Der Batteriespeicher wurde nicht kopiert: %1.</translation>
    </message>
    <message>
        <source>The battery save was copied to %1, but %2 does not look for it there.</source>
        <translation>Der Batteriespeicher wurde nach %1 kopiert, aber %2 sucht ihn dort nicht.</translation>
    </message>
    <message>
        <source>No other emulator of this computer keeps battery saves to copy to.</source>
        <translation>Kein anderer Emulator auf diesem Rechner hat Batteriespeicher, in die kopiert werden könnte.</translation>
    </message>
    <message>
        <source>Saves of this game</source>
        <translation>Spielstände dieses Spiels</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>Emulator:</translation>
    </message>
    <message>
        <source>&amp;Program...</source>
        <translation>&amp;Programm...</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Spielt mit:</translation>
    </message>
    <message>
        <source>for example -video.fs 1</source>
        <translation>zum Beispiel -video.fs 1</translation>
    </message>
    <message>
        <source>Switches of the program itself, split as a shell would (quotes kept), placed before the game.</source>
        <translation>Schalter des Programms selbst, aufgeteilt wie von einer Shell (Anführungszeichen bleiben), vor das Spiel gesetzt.</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Optionen:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Save Folder:</source>
        <translation>Speicherordner:</translation>
    </message>
    <message>
        <source>Its folders:</source>
        <translation>Ordner des Programms:</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Default Settings Profile:</source>
        <translation>Standard-Einstellungsprofil:</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Emulators</source>
        <translation>Emulatoren</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Exportordner:</translation>
    </message>
    <message>
        <source>Unzip Folder:</source>
        <translation>Entpackordner:</translation>
    </message>
    <message>
        <source>How many games the list holds; a larger number takes effect at the next start.</source>
        <translation>Wie viele Spiele die Liste fasst; eine größere Zahl wirkt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Most games:</source>
        <translation>Höchstzahl Spiele:</translation>
    </message>
    <message>
        <source>Use Base Filenames For Unreadable Captions</source>
        <translation>Dateinamen für unlesbare Titel verwenden</translation>
    </message>
    <message>
        <source>Clicking Entry in Save State Menu Deletes File</source>
        <translation>Klick auf einen Eintrag im Spielstand-Menü löscht die Datei</translation>
    </message>
    <message>
        <source>Enable ROM Shortcut/Batch File Support</source>
        <translation>ROM-Verknüpfungen und Batch-Dateien unterstützen</translation>
    </message>
    <message>
        <source>Auto Switch To &quot;Send To Group...&quot;</source>
        <translation>Automatisch zur Gruppe von „In Gruppe verschieben...“ wechseln</translation>
    </message>
    <message>
        <source>If checked, Game captions which cannot be retrieved from within the ROM will be replaced with the filename of the ROM without the extension.</source>
        <translation>Wenn aktiviert, werden Titel, die sich nicht aus dem ROM lesen lassen, durch den Dateinamen des ROMs ohne Endung ersetzt.</translation>
    </message>
    <message>
        <source>If checked, Clicking an entry in the &quot;Save State&quot; menu will delete the save file.</source>
        <translation>Wenn aktiviert, löscht ein Klick auf einen Eintrag im Menü „Spielstände“ die Datei.</translation>
    </message>
    <message>
        <source>If checked, Shortcut/Batch files named after the ROM you are launching will be launched instead (If possible)</source>
        <translation>Wenn aktiviert, werden nach dem ROM benannte Verknüpfungen und Batch-Dateien stattdessen gestartet (wenn möglich)</translation>
    </message>
    <message>
        <source>If checked, Automaically switches to the group you send a game to.</source>
        <translation>Wenn aktiviert, wird automatisch zu der Gruppe gewechselt, in die du ein Spiel verschiebst.</translation>
    </message>
    <message>
        <source>Show the Command Line Before Each Game</source>
        <translation>Befehlszeile vor jedem Spiel anzeigen</translation>
    </message>
    <message>
        <source>If checked, the command line that starts a game is shown in a box first (it is always written to the event log).</source>
        <translation>Wenn aktiviert, wird die Befehlszeile, die ein Spiel startet, zuerst in einem Fenster angezeigt (im Ereignisprotokoll steht sie immer).</translation>
    </message>
    <message>
        <source>Default Group:</source>
        <translation>Standardgruppe:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>ROM Folders</source>
        <translation>ROM-Ordner</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Schnappschuss-Ordner:</translation>
    </message>
    <message>
        <source>No Snapshot Pic:</source>
        <translation>Bild ohne Schnappschuss:</translation>
    </message>
    <message>
        <source>Show Snapshots</source>
        <translation>Schnappschüsse anzeigen</translation>
    </message>
    <message>
        <source>Enable Snapshot Wizard</source>
        <translation>Schnappschuss-Assistent aktivieren</translation>
    </message>
    <message>
        <source>Hide wizard if game has snapshot</source>
        <translation>Assistent ausblenden, wenn das Spiel einen Schnappschuss hat</translation>
    </message>
    <message>
        <source>Automatically use first new snapshot found</source>
        <translation>Ersten neuen Schnappschuss automatisch verwenden</translation>
    </message>
    <message>
        <source>Rename all new snapshots found</source>
        <translation>Alle neuen Schnappschüsse umbenennen</translation>
    </message>
    <message>
        <source>Snapshot Options</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>SPC Folder:</source>
        <translation>SPC-Ordner:</translation>
    </message>
    <message>
        <source>Use SPC Wizard</source>
        <translation>SPC-Assistent verwenden</translation>
    </message>
    <message>
        <source>Show SPC Menu</source>
        <translation>SPC-Menü anzeigen</translation>
    </message>
    <message>
        <source>Display SPC List</source>
        <translation>SPC-Liste anzeigen</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Associated Program</source>
        <translation>Zugeordnetes Programm</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>SPC Options</source>
        <translation>SPC</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Game Count: %1</source>
        <translation>Anzahl Spiele: %1</translation>
    </message>
    <message>
        <source>%1 slot: %2</source>
        <translation>%1-Platz: %2</translation>
    </message>
    <message>
        <source>Found, but it %1 on its command line: it would open its own start screen.</source>
        <translation>Gefunden, aber es %1: Es würde seinen eigenen Startbildschirm öffnen.</translation>
    </message>
    <message>
        <source>Launch files in the emulator&apos;s folder</source>
        <translation>Startdateien im Ordner des Emulators</translation>
    </message>
    <message>
        <source>Started through a launch file in the folder below, one of:</source>
        <translation>Gestartet über eine Startdatei im Ordner unten, eine von:</translation>
    </message>
    <message>
        <source>Runs %1 GAME</source>
        <translation>Startet %1 SPIEL</translation>
    </message>
    <message>
        <source>Found at %1</source>
        <translation>Gefunden unter %1</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>zum Beispiel %1</translation>
    </message>
    <message>
        <source>the program&apos;s own switches, placed before the game</source>
        <translation>die eigenen Schalter des Programms, vor dem Spiel</translation>
    </message>
    <message>
        <source>where its own configuration says</source>
        <translation>wo seine eigene Konfiguration es vorgibt</translation>
    </message>
    <message>
        <source>Choose the program that plays %1</source>
        <translation>Wähle das Programm, das %1 spielt</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>cannot play %1: %2.</source>
        <translation>kann %1 nicht spielen: %2.</translation>
    </message>
    <message>
        <source>The unzip folder must be a full path, such as /home/you/unzip/; &quot;%1&quot; would unpack games into the working folder. The unzip folder stays %2</source>
        <translation>Der Entpackordner muss ein vollständiger Pfad sein, etwa /home/du/unzip/; „%1“ würde Spiele in den Arbeitsordner entpacken. Der Entpackordner bleibt %2</translation>
    </message>
    <message>
        <source>Please choose the folder where %1 resides:</source>
        <translation>Bitte wähle den Ordner, in dem %1 liegt:</translation>
    </message>
    <message>
        <source>Pick &quot;No Snapshot&quot; Image</source>
        <translation>Bild für „Kein Schnappschuss“ wählen</translation>
    </message>
    <message>
        <source>Supported Image Types (*.bmp *.jpg *.gif *.png)</source>
        <translation>Unterstützte Bildtypen (*.bmp *.jpg *.gif *.png)</translation>
    </message>
    <message>
        <source>Pick SPC Player</source>
        <translation>SPC-Player wählen</translation>
    </message>
    <message>
        <source>Please choose a folder containing SNES games:</source>
        <translation>Bitte wähle einen Ordner mit SNES-Spielen:</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Wählen: %1</translation>
    </message>
    <message>
        <source>Game folders</source>
        <translation>Spieleordner</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>The language of Cartobox&apos;s windows, from the next start.</source>
        <translation>Die Sprache der Fenster von Cartobox, ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Spielinfos</translation>
    </message>
</context>
<context>
    <name>frmSnes9X</name>
    <message>
        <source>Enable Transparency Effects</source>
        <translation>Transparenzeffekte aktivieren</translation>
    </message>
    <message>
        <source>16-bit Internal Screen Rendering</source>
        <translation>Interne 16-Bit-Bildschirmdarstellung</translation>
    </message>
    <message>
        <source>Enable SNES hi-res/interlace modes support</source>
        <translation>SNES-Hi-Res-/Interlace-Modi unterstützen</translation>
    </message>
    <message>
        <source>Use &apos;TV Mode&apos;</source>
        <translation>„TV-Modus“ verwenden</translation>
    </message>
    <message>
        <source>Stretch display to fit screen</source>
        <translation>Bild auf Bildschirmgröße strecken</translation>
    </message>
    <message>
        <source>Display FPS Counter</source>
        <translation>FPS-Zähler anzeigen</translation>
    </message>
    <message>
        <source>Disable Sound</source>
        <translation>Ton abschalten</translation>
    </message>
    <message>
        <source>Sound Skip: 0</source>
        <translation>Ton-Überspringen: 0</translation>
    </message>
    <message>
        <source>Enable Stereo Sound</source>
        <translation>Stereoton aktivieren</translation>
    </message>
    <message>
        <source>Sound Rate: 0</source>
        <translation>Abtastrate: 0</translation>
    </message>
    <message>
        <source>Enable volume envelope height reading</source>
        <translation>Auslesen der Lautstärkehüllkurve aktivieren</translation>
    </message>
    <message>
        <source>Use Sound-Sync Code</source>
        <translation>Ton-Synchronisation verwenden</translation>
    </message>
    <message>
        <source>Enable Sound Interpolation</source>
        <translation>Ton-Interpolation aktivieren</translation>
    </message>
    <message>
        <source>Sound playback buffer size: 128 bytes</source>
        <translation>Größe des Wiedergabepuffers: 128 Bytes</translation>
    </message>
    <message>
        <source>Disable Sample Caching</source>
        <translation>Sample-Cache abschalten</translation>
    </message>
    <message>
        <source>Turn off Echo and FIR filter effects</source>
        <translation>Echo- und FIR-Filtereffekte abschalten</translation>
    </message>
    <message>
        <source>Disable master DSP volume control</source>
        <translation>Haupt-Lautstärkeregelung des DSP abschalten</translation>
    </message>
    <message>
        <source>Frame Skip: 0</source>
        <translation>Bilder überspringen: 0</translation>
    </message>
    <message>
        <source>Frame Time: 16.6</source>
        <translation>Bildzeit: 16.6</translation>
    </message>
    <message>
        <source>Cycles: 100%</source>
        <translation>Zyklen: 100 %</translation>
    </message>
    <message>
        <source>Disable Joystick Support</source>
        <translation>Joystick-Unterstützung abschalten</translation>
    </message>
    <message>
        <source>Swap Joysticks 1 and 2</source>
        <translation>Joysticks 1 und 2 tauschen</translation>
    </message>
    <message>
        <source>Map Joystick...</source>
        <translation>Joystick belegen...</translation>
    </message>
    <message>
        <source>Disable Header Detection</source>
        <translation>Header-Erkennung abschalten</translation>
    </message>
    <message>
        <source>Force Header Detection</source>
        <translation>Header-Erkennung erzwingen</translation>
    </message>
    <message>
        <source>Force Lo-ROM Memory Map</source>
        <translation>Lo-ROM-Speicherbelegung erzwingen</translation>
    </message>
    <message>
        <source>Force Hi-ROM Memory Map</source>
        <translation>Hi-ROM-Speicherbelegung erzwingen</translation>
    </message>
    <message>
        <source>Force Alt. Interleaved Format (i.e. most Super FX games)</source>
        <translation>Alternatives Interleaved-Format erzwingen (etwa die meisten Super-FX-Spiele)</translation>
    </message>
    <message>
        <source>Force Interleaved Format</source>
        <translation>Interleaved-Format erzwingen</translation>
    </message>
    <message>
        <source>Disable Speed Hacks</source>
        <translation>Geschwindigkeits-Hacks abschalten</translation>
    </message>
    <message>
        <source>Disable H-DMA Emulation</source>
        <translation>H-DMA-Emulation abschalten</translation>
    </message>
    <message>
        <source>Load Save State: ...</source>
        <translation>Spielstand laden: ...</translation>
    </message>
    <message>
        <source>Swap Background Layer Priorities</source>
        <translation>Prioritäten der Hintergrundebenen tauschen</translation>
    </message>
    <message>
        <source>Force NTSC (60 fps)</source>
        <translation>NTSC erzwingen (60 fps)</translation>
    </message>
    <message>
        <source>Force PAL (50 fps)</source>
        <translation>PAL erzwingen (50 fps)</translation>
    </message>
    <message>
        <source>Disable Graphics Windows Emulation</source>
        <translation>Emulation der Grafikfenster abschalten</translation>
    </message>
    <message>
        <source>22050 Hz (default)</source>
        <translation>22050 Hz (Standard)</translation>
    </message>
    <message>
        <source>&lt;no profiles found&gt;</source>
        <translation>&lt;keine Profile gefunden&gt;</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Set As &amp;Default</source>
        <translation>Als &amp;Standard festlegen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>NTSC=16.6ms, PAL=20ms</source>
        <translation>NTSC = 16,6 ms, PAL = 20 ms</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Snes9X Profile</source>
        <translation>Snes9X-Profil</translation>
    </message>
    <message>
        <source>Snes9X Profile - [%1]</source>
        <translation>Snes9X-Profil – [%1]</translation>
    </message>
    <message>
        <source>Cycles: %1%</source>
        <translation>Zyklen: %1 %</translation>
    </message>
    <message>
        <source>Frame Skip: %1</source>
        <translation>Bilder überspringen: %1</translation>
    </message>
    <message>
        <source>Sound Skip: %1</source>
        <translation>Ton-Überspringen: %1</translation>
    </message>
    <message>
        <source>Sound Playback Buffer Size: %1 bytes</source>
        <translation>Größe des Wiedergabepuffers: %1 Bytes</translation>
    </message>
    <message>
        <source>Sound Rate: %1</source>
        <translation>Abtastrate: %1</translation>
    </message>
    <message>
        <source>Frame Time: %1</source>
        <translation>Bildzeit: %1</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2.</source>
        <translation>Das Profil konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Name des Profils:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>A profile with the name &quot;%1&quot; already exists! Overwrite it with this one?</source>
        <translation>Ein Profil namens „%1“ gibt es schon! Durch dieses überschreiben?</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Snes9X Profile (*.s9xprofile)</source>
        <translation>Snes9X-Profil (*.s9xprofile)</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: it is not a regular file.</source>
        <translation>Das Profil konnte nicht nach %1 geschrieben werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1.</source>
        <translation>Das Profil konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Snes9X Profile (*.s9xprofile);;All Files (*)</source>
        <translation>Snes9X-Profil (*.s9xprofile);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is not a Snes9X profile file.</source>
        <translation>%1 ist keine Snes9X-Profildatei.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
</context>
<context>
    <name>frmVerify</name>
    <message>
        <source>Verify with DAT Files</source>
        <translation>Mit DAT-Dateien prüfen</translation>
    </message>
    <message>
        <source>DAT files (Logiqx XML, as No-Intro publishes them)</source>
        <translation>DAT-Dateien (Logiqx-XML, wie No-Intro sie veröffentlicht)</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Every listed game is read once; what did not change since is not read again.</source>
        <translation>Jedes gelistete Spiel wird einmal gelesen; was sich seitdem nicht geändert hat, wird nicht erneut gelesen.</translation>
    </message>
    <message>
        <source>Not in DAT</source>
        <translation>Nicht in der DAT</translation>
    </message>
    <message>
        <source>Bad dumps and unreadable</source>
        <translation>Fehlerhafte Dumps und unlesbare</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlende</translation>
    </message>
    <message>
        <source>&amp;Save CSV...</source>
        <translation>CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Add a DAT File</source>
        <translation>DAT-Datei hinzufügen</translation>
    </message>
    <message>
        <source>DAT files (*.dat *.xml)</source>
        <translation>DAT-Dateien (*.dat *.xml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading the DAT files...</source>
        <translation>DAT-Dateien werden gelesen...</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 games; what was read is kept for the next verification.</source>
        <translation>Abgebrochen nach %1 von %2 Spielen; was gelesen wurde, bleibt für die nächste Prüfung erhalten.</translation>
    </message>
    <message>
        <source>Not every DAT file could be read:</source>
        <translation>Nicht jede DAT-Datei konnte gelesen werden:</translation>
    </message>
    <message>
        <source>patched: %1 (%2)</source>
        <translation>gepatcht: %1 (%2)</translation>
    </message>
    <message>
        <source>Not in DAT (%1)</source>
        <translation>Nicht in der DAT (%1)</translation>
    </message>
    <message>
        <source>Bad dumps and unreadable (%1)</source>
        <translation>Fehlerhafte Dumps und unlesbare (%1)</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Fehlende (%1)</translation>
    </message>
    <message>
        <source>Save the Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchtest du sie ersetzen?</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&amp;Verify with DAT Files...</source>
        <translation>Mit DAT-Dateien &amp;prüfen...</translation>
    </message>
    <message>
        <source>Use &amp;DAT Names as Captions</source>
        <translation>&amp;DAT-Namen als Titel verwenden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>DAT files</source>
        <translation>DAT-Dateien</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>Verifying the games</source>
        <translation>Die Spiele werden geprüft</translation>
    </message>
</context>
</TS>
