<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CouchKeyboard</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte recherché</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Cover &amp;Size</source>
        <translation>&amp;Taille des jaquettes</translation>
    </message>
    <message>
        <source>Cover size</source>
        <translation>Taille des jaquettes</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petites</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grandes</translation>
    </message>
</context>
<context>
    <name>frmCouch</name>
    <message>
        <source>%1 Couch Mode</source>
        <translation>%1 mode canapé</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Picture of the chosen game</source>
        <translation>Image du jeu choisi</translation>
    </message>
    <message>
        <source>A / Return: Play    B / Escape: Back    X / Ctrl+D: Favourite    Y / F3: Search    L, R / PgUp, PgDn: Lists    Start / Menu: Menu</source>
        <translation>A / Entrée : Jouer    B / Échap : Retour    X / Ctrl+D : Favori    Y / F3 : Rechercher    L, R / Pg préc., Pg suiv. : Listes    Start / Menu : Menu</translation>
    </message>
    <message>
        <source>No games here.</source>
        <translation>Aucun jeu ici.</translation>
    </message>
    <message>
        <source>Leave couch mode, or quit %1?</source>
        <translation>Quitter le mode canapé, ou fermer %1 ?</translation>
    </message>
    <message>
        <source>Leave Couch Mode</source>
        <translation>Quitter le mode canapé</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Fermer %1</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Start in Couch &amp;Mode</source>
        <translation>Démarrer en &amp;mode canapé</translation>
    </message>
    <message>
        <source>Only the &amp;First Gamepad</source>
        <translation>Seulement la &amp;première manette</translation>
    </message>
    <message>
        <source>&amp;Leave Couch Mode</source>
        <translation>&amp;Quitter le mode canapé</translation>
    </message>
    <message>
        <source>&amp;Quit %1</source>
        <translation>&amp;Fermer %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Couch Mode</source>
        <translation>Mode &amp;canapé</translation>
    </message>
    <message>
        <source>&amp;Start in Couch Mode</source>
        <translation>&amp;Démarrer en mode canapé</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Recherche : %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>Plays with %1</source>
        <translation>Se joue avec %1</translation>
    </message>
</context>
</TS>
