<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
    </context>
    <context>
        <name>Verify</name>
        <message>
            <source>verified: %1, bad dump: %2, not in DAT: %3, unreadable: %4, missing: %5</source>
            <translation>geprüft: %1, fehlerhafter Dump: %2, nicht in der DAT: %3, unlesbar: %4, fehlend: %5</translation>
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
            <source>1 game, read (%1 MB).</source>
            <translation>1 Spiel, gelesen (%1 MB).</translation>
        </message>
        <message>
            <source>%1 games, all read (%2 MB).</source>
            <translation>%1 Spiele, alle gelesen (%2 MB).</translation>
        </message>
        <message>
            <source>1 game, none changed since the last verification.</source>
            <translation>1 Spiel, seit der letzten Prüfung unverändert.</translation>
        </message>
        <message>
            <source>%1 games, none changed since the last verification.</source>
            <translation>%1 Spiele, keines seit der letzten Prüfung verändert.</translation>
        </message>
        <message>
            <source>%1 games: %2 read (%3 MB), %4 unchanged since the last verification.</source>
            <translation>%1 Spiele: %2 gelesen (%3 MB), %4 seit der letzten Prüfung unverändert.</translation>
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
            <source>&amp;Sort By</source>
            <translation>&amp;Sortieren nach</translation>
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
            <source>Start in Couch &amp;Mode</source>
            <translation>Im Couch-&amp;Modus starten</translation>
        </message>
        <message>
            <source>Only the &amp;First Gamepad</source>
            <translation>Nur das &amp;erste Gamepad</translation>
        </message>
        <message>
            <source>&amp;Leave Couch Mode</source>
            <translation>Couch-Modus &amp;verlassen</translation>
        </message>
        <message>
            <source>&amp;Quit %1</source>
            <translation>%1 &amp;beenden</translation>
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
            <source>The game list is full (%1 games): %2 left out. Raise "Most games" in %3.</source>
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
            <source>1 game found in %1</source>
            <translation>1 Spiel gefunden in %1</translation>
        </message>
        <message>
            <source>%1 games found in %2</source>
            <translation>%1 Spiele gefunden in %2</translation>
        </message>
        <message>
            <source>Please choose a folder containing SNES games:</source>
            <translation>Bitte wähle einen Ordner mit SNES-Spielen:</translation>
        </message>
        <message>
            <source>No game matches "%1"</source>
            <translation>Kein Spiel passt zu „%1“</translation>
        </message>
        <message>
            <source>%1 games match</source>
            <translation>%1 Treffer</translation>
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
            <source>Enter the new group's caption:</source>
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
            <source>A caption cannot hold ";": it separates what is stored of each game. The caption stays %1.</source>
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
            <source>Can't Change Snapshot, Source appears to match target</source>
            <translation>Schnappschuss kann nicht geändert werden, Quelle und Ziel scheinen gleich zu sein</translation>
        </message>
        <message>
            <source>REASON: The snapshot you picked is already used by the selected game.</source>
            <translation>GRUND: Der gewählte Schnappschuss wird schon vom gewählten Spiel verwendet.</translation>
        </message>
        <message>
            <source>If your sure the snapshot you chose is not being displayed it may be because you have multiple snapshot files for the selected game in the snapshot folder. (for example 'ff3.bmp' and 'ff3.gif')</source>
            <translation>Wenn du sicher bist, dass der gewählte Schnappschuss nicht angezeigt wird, liegen vielleicht mehrere Schnappschuss-Dateien für das gewählte Spiel im Schnappschuss-Ordner (zum Beispiel 'ff3.bmp' und 'ff3.gif').</translation>
        </message>
        <message>
            <source>SOLUTION: Look through the images in the snapshot folder and delete any images the have the same base filename (filename without extension) and delete the ones you don't want used.</source>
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
            <translation>Seine Ordner:</translation>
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
            <source>Auto Switch To "Send To Group..."</source>
            <translation>Automatisch zur Gruppe von „In Gruppe verschieben...“ wechseln</translation>
        </message>
        <message>
            <source>If checked, Game captions which cannot be retrieved from within the ROM will be replaced with the filename of the ROM without the extension.</source>
            <translation>Wenn aktiviert, werden Titel, die sich nicht aus dem ROM lesen lassen, durch den Dateinamen des ROMs ohne Endung ersetzt.</translation>
        </message>
        <message>
            <source>If checked, Clicking an entry in the "Save State" menu will delete the save file.</source>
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
            <source>The language of Cartobox's windows, from the next start; System follows the desktop's.</source>
            <translation>Die Sprache der Fenster von Cartobox, ab dem nächsten Start; „System“ folgt der Sprache des Desktops.</translation>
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
    </context>
    <context>
        <name>frmVerify</name>
        <message>
            <source>%1 min %2 s</source>
            <translation>%1 min %2 s</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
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
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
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
            <source>Stopping...</source>
            <translation>Wird angehalten...</translation>
        </message>
        <message>
            <source>%1 of %2 games, %3 MB/s</source>
            <translation>%1 von %2 Spielen, %3 MB/s</translation>
        </message>
        <message>
            <source>, about %1 left</source>
            <translation>, noch etwa %1</translation>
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
    </context>
</TS>
