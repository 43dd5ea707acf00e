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
</context>
</TS>
