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
        <message>
            <source>Games</source>
            <translation>Jeux</translation>
        </message>
    </context>
    <context>
        <name>DatSet</name>
        <message>
            <source>%1 is not a file that can be read.</source>
            <translation>%1 n’est pas un fichier lisible.</translation>
        </message>
        <message>
            <source>%1 is %2 MB; a DAT file larger than %3 MB is not read.</source>
            <translation>%1 fait %2 Mo ; un fichier DAT de plus de %3 Mo n’est pas lu.</translation>
        </message>
        <message>
            <source>%1 cannot be read: %2</source>
            <translation>%1 ne peut pas être lu : %2</translation>
        </message>
        <message>
            <source>Too many DAT files.</source>
            <translation>Trop de fichiers DAT.</translation>
        </message>
        <message>
            <source>its elements are nested deeper than %1 levels, which no DAT needs</source>
            <translation>ses éléments sont imbriqués sur plus de %1 niveaux, ce dont aucun DAT n’a besoin</translation>
        </message>
        <message>
            <source>it declares entities in its DOCTYPE, which a DAT file does not need</source>
            <translation>il déclare des entités dans son DOCTYPE, ce dont un fichier DAT n’a pas besoin</translation>
        </message>
        <message>
            <source>it is not a DAT file (its first element is &lt;%1&gt;)</source>
            <translation>ce n’est pas un fichier DAT (son premier élément est &lt;%1&gt;)</translation>
        </message>
        <message>
            <source>it holds too many games</source>
            <translation>il contient trop de jeux</translation>
        </message>
        <message>
            <source>it holds no DAT</source>
            <translation>il ne contient aucun DAT</translation>
        </message>
        <message>
            <source>%1 was not read: %2 (line %3).</source>
            <translation>%1 n’a pas été lu : %2 (ligne %3).</translation>
        </message>
    </context>
    <context>
        <name>Verify</name>
        <message>
            <source>verified: %1, bad dump: %2, not in DAT: %3, unreadable: %4, missing: %5</source>
            <translation>vérifiés : %1, mauvais dumps : %2, absents du DAT : %3, illisibles : %4, manquants : %5</translation>
        </message>
        <message>
            <source>, patched: %1</source>
            <translation>, patchés : %1</translation>
        </message>
        <message>
            <source>base not found: %1</source>
            <translation>base introuvable : %1</translation>
        </message>
        <message>
            <source>1 game, read (%1 MB).</source>
            <translation>1 jeu, lu (%1 Mo).</translation>
        </message>
        <message>
            <source>%1 games, all read (%2 MB).</source>
            <translation>%1 jeux, tous lus (%2 Mo).</translation>
        </message>
        <message>
            <source>1 game, none changed since the last verification.</source>
            <translation>1 jeu, inchangé depuis la dernière vérification.</translation>
        </message>
        <message>
            <source>%1 games, none changed since the last verification.</source>
            <translation>%1 jeux, aucun modifié depuis la dernière vérification.</translation>
        </message>
        <message>
            <source>%1 games: %2 read (%3 MB), %4 unchanged since the last verification.</source>
            <translation>%1 jeux : %2 lus (%3 Mo), %4 inchangés depuis la dernière vérification.</translation>
        </message>
    </context>
    <context>
        <name>VerifyCli</name>
        <message>
            <source>Usage: cartobox --verify DAT [DAT...] [--csv FILE] [--rename]</source>
            <translation>Utilisation : cartobox --verify DAT [DAT...] [--csv FICHIER] [--rename]</translation>
        </message>
        <message>
            <source>--csv needs a file name.</source>
            <translation>--csv demande un nom de fichier.</translation>
        </message>
        <message>
            <source>Unknown argument: %1</source>
            <translation>Argument inconnu : %1</translation>
        </message>
        <message>
            <source>The CSV file %1 is not written: %2.</source>
            <translation>Le fichier CSV %1 n’est pas écrit : %2.</translation>
        </message>
        <message>
            <source>%1 is running (or its lock file %2 is in doubt); close it first, then verify again.</source>
            <translation>%1 est déjà lancé (ou son fichier de verrou %2 est douteux) ; fermez-le d’abord, puis relancez la vérification.</translation>
        </message>
        <message>
            <source>The CSV file %1 could not be written: %2</source>
            <translation>Le fichier CSV %1 n’a pas pu être écrit : %2</translation>
        </message>
        <message>
            <source>Wrote %1</source>
            <translation>%1 écrit</translation>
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
        <message>
            <source>Find a game in every group (Ctrl+F)</source>
            <translation>Chercher un jeu dans tous les groupes (Ctrl+F)</translation>
        </message>
        <message>
            <source>Favourite</source>
            <translation>Favori</translation>
        </message>
        <message>
            <source>No game folder yet.

Add the folder that holds your SNES games (.sfc, .smc, .zip and the other game files): %1 lists every game in it, by the title in its header.</source>
            <translation>Pas encore de dossier de jeux.

Ajoutez le dossier qui contient vos jeux SNES (.sfc, .smc, .zip et les autres fichiers de jeu) : %1 liste chaque jeu qu’il contient, avec le titre de son en-tête.</translation>
        </message>
        <message>
            <source>&amp;Add Game Folder...</source>
            <translation>&amp;Ajouter un dossier de jeux...</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>É&amp;dition</translation>
        </message>
        <message>
            <source>&amp;Undo Remove</source>
            <translation>&amp;Annuler la suppression</translation>
        </message>
        <message>
            <source>&amp;Group Manager</source>
            <translation>Gestionnaire de &amp;groupes</translation>
        </message>
        <message>
            <source>&amp;Front-End Settings...</source>
            <translation>&amp;Réglages de l’interface...</translation>
        </message>
        <message>
            <source>&amp;Removed Games...</source>
            <translation>&amp;Jeux retirés...</translation>
        </message>
        <message>
            <source>&amp;Sort List By</source>
            <translation>&amp;Trier la liste par</translation>
        </message>
        <message>
            <source>&amp;Caption</source>
            <translation>&amp;Titre</translation>
        </message>
        <message>
            <source>&amp;Last Played</source>
            <translation>&amp;Dernière partie</translation>
        </message>
        <message>
            <source>&amp;Play Time</source>
            <translation>Temps de &amp;jeu</translation>
        </message>
        <message>
            <source>&amp;Export...</source>
            <translation>&amp;Exporter...</translation>
        </message>
        <message>
            <source>Game &amp;List</source>
            <translation>&amp;Liste des jeux</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aid&amp;e</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>Options &gt; Front-End Settings... &gt; General Options &gt; Most games</source>
            <translation>Options &gt; Réglages de l’interface... &gt; Général &gt; Nombre maximal de jeux</translation>
        </message>
        <message>
            <source>The game list is full (%1 games): %2 left out. Raise "Most games" in %3.</source>
            <translation>La liste de jeux est pleine (%1 jeux) : %2 laissés de côté. Augmentez « Nombre maximal de jeux » dans %3.</translation>
        </message>
        <message>
            <source>The game list holds at most %1 games, and your game folders have more: %2 games were left out.</source>
            <translation>La liste contient au plus %1 jeux, et vos dossiers de jeux en ont davantage : %2 jeux ont été laissés de côté.</translation>
        </message>
        <message>
            <source>To list them, raise the number in %1 (up to %2); it takes effect at the next start.</source>
            <translation>Pour les afficher, augmentez ce nombre dans %1 (jusqu’à %2) ; cela prend effet au prochain démarrage.</translation>
        </message>
        <message>
            <source>1 game found in %1</source>
            <translation>1 jeu trouvé dans %1</translation>
        </message>
        <message>
            <source>%1 games found in %2</source>
            <translation>%1 jeux trouvés dans %2</translation>
        </message>
        <message>
            <source>Please choose a folder containing SNES games:</source>
            <translation>Choisissez un dossier contenant des jeux SNES :</translation>
        </message>
        <message>
            <source>No game matches "%1"</source>
            <translation>Aucun jeu ne correspond à « %1 »</translation>
        </message>
        <message>
            <source>%1 games match</source>
            <translation>%1 jeux correspondent</translation>
        </message>
        <message>
            <source>View the Event Log before Ending?</source>
            <translation>Afficher le journal des événements avant de quitter ?</translation>
        </message>
        <message>
            <source>&amp;ROM Menu</source>
            <translation>Menu du &amp;jeu</translation>
        </message>
        <message>
            <source>&amp;Launch Using...</source>
            <translation>&amp;Lancer avec...</translation>
        </message>
        <message>
            <source>Play &amp;With</source>
            <translation>&amp;Jouer avec</translation>
        </message>
        <message>
            <source>&amp;Profile...</source>
            <translation>&amp;Profil...</translation>
        </message>
        <message>
            <source>&amp;Default</source>
            <translation>Par &amp;défaut</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nouveau...</translation>
        </message>
        <message>
            <source>Sa&amp;ve States</source>
            <translation>Sau&amp;vegardes d’état</translation>
        </message>
        <message>
            <source>&amp;All Emulators...</source>
            <translation>&amp;Tous les émulateurs...</translation>
        </message>
        <message>
            <source>&amp;Favourite</source>
            <translation>&amp;Favori</translation>
        </message>
        <message>
            <source>Send To &amp;Group...</source>
            <translation>Envoyer vers un &amp;groupe...</translation>
        </message>
        <message>
            <source>&amp;Fixed Group</source>
            <translation>Groupe &amp;fixe</translation>
        </message>
        <message>
            <source>&amp;New Group...</source>
            <translation>&amp;Nouveau groupe...</translation>
        </message>
        <message>
            <source>&amp;Snapshot...</source>
            <translation>&amp;Capture...</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Changer...</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir...</translation>
        </message>
        <message>
            <source>Remo&amp;ve</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>Re&amp;name</source>
            <translation>Re&amp;nommer</translation>
        </message>
        <message>
            <source>Patch &amp;Base...</source>
            <translation>&amp;Base du patch...</translation>
        </message>
        <message>
            <source>Game &amp;Info...</source>
            <translation>&amp;Informations sur le jeu...</translation>
        </message>
        <message>
            <source>group %1</source>
            <translation>groupe %1</translation>
        </message>
        <message>
            <source>favourite</source>
            <translation>favori</translation>
        </message>
        <message>
            <source>Group or list</source>
            <translation>Groupe ou liste</translation>
        </message>
        <message>
            <source>Search every group</source>
            <translation>Chercher dans tous les groupes</translation>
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
            <source>The favourite mark could not be kept: %1</source>
            <translation>La marque de favori n’a pas pu être enregistrée : %1</translation>
        </message>
        <message>
            <source>the play history is not open.</source>
            <translation>l’historique de jeu n’est pas ouvert.</translation>
        </message>
        <message>
            <source>the game file cannot be read, or the play history cannot be written.</source>
            <translation>le fichier du jeu ne peut pas être lu, ou l’historique de jeu ne peut pas être écrit.</translation>
        </message>
        <message>
            <source>%1 cannot play now: %2.</source>
            <translation>%1 ne peut pas jouer pour l’instant : %2.</translation>
        </message>
        <message>
            <source>Default (%1)</source>
            <translation>Par défaut (%1)</translation>
        </message>
        <message>
            <source>&amp;Profile (%1)...</source>
            <translation>&amp;Profil (%1)...</translation>
        </message>
        <message>
            <source>Nothing to make a profile for: %1.</source>
            <translation>Aucun profil à créer : %1.</translation>
        </message>
        <message>
            <source>Nothing to edit: %1.</source>
            <translation>Rien à modifier : %1.</translation>
        </message>
        <message>
            <source>Nothing to edit: no profile is chosen for this game.</source>
            <translation>Rien à modifier : aucun profil n’est choisi pour ce jeu.</translation>
        </message>
        <message>
            <source>Edit the profile %1.</source>
            <translation>Modifier le profil %1.</translation>
        </message>
        <message>
            <source>Enter the new group's caption:</source>
            <translation>Nom du nouveau groupe :</translation>
        </message>
        <message>
            <source>Create Group</source>
            <translation>Créer un groupe</translation>
        </message>
        <message>
            <source>Choose the game %1 patches</source>
            <translation>Choisissez le jeu que %1 modifie</translation>
        </message>
        <message>
            <source>SNES Games (*.sfc *.smc *.swc *.fig *.058 *.078 *.1 *.zip *.7z)</source>
            <translation>Jeux SNES (*.sfc *.smc *.swc *.fig *.058 *.078 *.1 *.zip *.7z)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>%1 is not a game file this patch can apply to.</source>
            <translation>%1 n’est pas un fichier de jeu auquel ce patch peut s’appliquer.</translation>
        </message>
        <message>
            <source>%1 patches %2.</source>
            <translation>%1 modifie %2.</translation>
        </message>
        <message>
            <source>Enter a new caption for:</source>
            <translation>Nouveau titre pour :</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>A caption cannot hold ";": it separates what is stored of each game. The caption stays %1.</source>
            <translation>Un titre ne peut pas contenir « ; » : il sépare ce qui est enregistré pour chaque jeu. Le titre reste %1.</translation>
        </message>
        <message>
            <source>Caption cannot be renamed, the caption you entered is already used.</source>
            <translation>Le titre ne peut pas être changé, le titre saisi est déjà utilisé.</translation>
        </message>
        <message>
            <source>The file you are requesting information for is compressed.</source>
            <translation>Le fichier dont vous demandez les informations est compressé.</translation>
        </message>
        <message>
            <source>Do you want to decompress it and retrieve the additional internal data?</source>
            <translation>Voulez-vous le décompresser et lire ses données internes supplémentaires ?</translation>
        </message>
        <message>
            <source>Pick New Snapshot</source>
            <translation>Choisir une nouvelle capture</translation>
        </message>
        <message>
            <source>Can't Change Snapshot, Source appears to match target</source>
            <translation>Impossible de changer la capture, la source semble identique à la cible</translation>
        </message>
        <message>
            <source>REASON: The snapshot you picked is already used by the selected game.</source>
            <translation>RAISON : la capture choisie est déjà utilisée par le jeu sélectionné.</translation>
        </message>
        <message>
            <source>If your sure the snapshot you chose is not being displayed it may be because you have multiple snapshot files for the selected game in the snapshot folder. (for example 'ff3.bmp' and 'ff3.gif')</source>
            <translation>Si vous êtes sûr que la capture choisie n’est pas affichée, c’est peut-être que le dossier des captures contient plusieurs fichiers de capture pour ce jeu (par exemple 'ff3.bmp' et 'ff3.gif').</translation>
        </message>
        <message>
            <source>SOLUTION: Look through the images in the snapshot folder and delete any images the have the same base filename (filename without extension) and delete the ones you don't want used.</source>
            <translation>SOLUTION : parcourez les images du dossier des captures et supprimez celles qui ont le même nom (sans extension) et que vous ne voulez pas utiliser.</translation>
        </message>
        <message>
            <source>Warning, replacing the snapshot with the one you have chosen will permanently delete all previous snapshots for this game.</source>
            <translation>Attention : remplacer la capture par celle que vous avez choisie supprimera définitivement toutes les captures précédentes de ce jeu.</translation>
        </message>
        <message>
            <source>Are you sure you want to replace it?</source>
            <translation>Voulez-vous vraiment la remplacer ?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Cannot open snapshot, none exist.</source>
            <translation>Impossible d’ouvrir la capture, il n’y en a aucune.</translation>
        </message>
    </context>
    <context>
        <name>frmSettings</name>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Emulator:</source>
            <translation>Émulateur :</translation>
        </message>
        <message>
            <source>&amp;Program...</source>
            <translation>&amp;Programme...</translation>
        </message>
        <message>
            <source>Plays with:</source>
            <translation>Joue avec :</translation>
        </message>
        <message>
            <source>for example -video.fs 1</source>
            <translation>par exemple -video.fs 1</translation>
        </message>
        <message>
            <source>Switches of the program itself, split as a shell would (quotes kept), placed before the game.</source>
            <translation>Options du programme lui-même, découpées comme le ferait un shell (guillemets conservés), placées avant le jeu.</translation>
        </message>
        <message>
            <source>&amp;Options:</source>
            <translation>&amp;Options :</translation>
        </message>
        <message>
            <source>Folder:</source>
            <translation>Dossier :</translation>
        </message>
        <message>
            <source>Save Folder:</source>
            <translation>Dossier des sauvegardes :</translation>
        </message>
        <message>
            <source>Its folders:</source>
            <translation>Ses dossiers :</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Réglages...</translation>
        </message>
        <message>
            <source>Default Settings Profile:</source>
            <translation>Profil de réglages par défaut :</translation>
        </message>
        <message>
            <source>Default:</source>
            <translation>Par défaut :</translation>
        </message>
        <message>
            <source>Emulators</source>
            <translation>Émulateurs</translation>
        </message>
        <message>
            <source>Export Folder:</source>
            <translation>Dossier d’export :</translation>
        </message>
        <message>
            <source>Unzip Folder:</source>
            <translation>Dossier de décompression :</translation>
        </message>
        <message>
            <source>How many games the list holds; a larger number takes effect at the next start.</source>
            <translation>Le nombre de jeux que la liste peut contenir ; un nombre plus grand prend effet au prochain démarrage.</translation>
        </message>
        <message>
            <source>Most games:</source>
            <translation>Nombre maximal de jeux :</translation>
        </message>
        <message>
            <source>Use Base Filenames For Unreadable Captions</source>
            <translation>Utiliser le nom du fichier pour les titres illisibles</translation>
        </message>
        <message>
            <source>Clicking Entry in Save State Menu Deletes File</source>
            <translation>Cliquer sur une entrée du menu des sauvegardes d’état supprime le fichier</translation>
        </message>
        <message>
            <source>Enable ROM Shortcut/Batch File Support</source>
            <translation>Prendre en charge les raccourcis et scripts de ROM</translation>
        </message>
        <message>
            <source>Auto Switch To "Send To Group..."</source>
            <translation>Passer automatiquement au groupe choisi par « Envoyer vers un groupe... »</translation>
        </message>
        <message>
            <source>If checked, Game captions which cannot be retrieved from within the ROM will be replaced with the filename of the ROM without the extension.</source>
            <translation>Si coché, les titres qui ne peuvent pas être lus dans la ROM sont remplacés par le nom du fichier de la ROM sans son extension.</translation>
        </message>
        <message>
            <source>If checked, Clicking an entry in the "Save State" menu will delete the save file.</source>
            <translation>Si coché, cliquer sur une entrée du menu « Sauvegardes d’état » supprime le fichier de sauvegarde.</translation>
        </message>
        <message>
            <source>If checked, Shortcut/Batch files named after the ROM you are launching will be launched instead (If possible)</source>
            <translation>Si coché, les raccourcis et scripts portant le nom de la ROM lancée sont lancés à sa place (si possible)</translation>
        </message>
        <message>
            <source>If checked, Automaically switches to the group you send a game to.</source>
            <translation>Si coché, passe automatiquement au groupe vers lequel vous envoyez un jeu.</translation>
        </message>
        <message>
            <source>Show the Command Line Before Each Game</source>
            <translation>Afficher la ligne de commande avant chaque jeu</translation>
        </message>
        <message>
            <source>If checked, the command line that starts a game is shown in a box first (it is always written to the event log).</source>
            <translation>Si coché, la ligne de commande qui lance un jeu est d’abord affichée dans une fenêtre (elle est toujours écrite dans le journal des événements).</translation>
        </message>
        <message>
            <source>Default Group:</source>
            <translation>Groupe par défaut :</translation>
        </message>
        <message>
            <source>The language of Cartobox's windows, from the next start; System follows the desktop's.</source>
            <translation>La langue des fenêtres de Cartobox, à partir du prochain démarrage ; « System » suit celle du bureau.</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Langue :</translation>
        </message>
        <message>
            <source>General Options</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>ROM Folders</source>
            <translation>Dossiers de ROM</translation>
        </message>
        <message>
            <source>Snapshot Folder:</source>
            <translation>Dossier des captures :</translation>
        </message>
        <message>
            <source>No Snapshot Pic:</source>
            <translation>Image sans capture :</translation>
        </message>
        <message>
            <source>Show Snapshots</source>
            <translation>Afficher les captures</translation>
        </message>
        <message>
            <source>Enable Snapshot Wizard</source>
            <translation>Activer l’assistant de captures</translation>
        </message>
        <message>
            <source>Hide wizard if game has snapshot</source>
            <translation>Masquer l’assistant si le jeu a une capture</translation>
        </message>
        <message>
            <source>Automatically use first new snapshot found</source>
            <translation>Utiliser automatiquement la première nouvelle capture</translation>
        </message>
        <message>
            <source>Rename all new snapshots found</source>
            <translation>Renommer toutes les nouvelles captures</translation>
        </message>
        <message>
            <source>Snapshot Options</source>
            <translation>Captures</translation>
        </message>
        <message>
            <source>SPC Folder:</source>
            <translation>Dossier SPC :</translation>
        </message>
        <message>
            <source>Use SPC Wizard</source>
            <translation>Utiliser l’assistant SPC</translation>
        </message>
        <message>
            <source>Show SPC Menu</source>
            <translation>Afficher le menu SPC</translation>
        </message>
        <message>
            <source>Display SPC List</source>
            <translation>Afficher la liste SPC</translation>
        </message>
        <message>
            <source>Open With</source>
            <translation>Ouvrir avec</translation>
        </message>
        <message>
            <source>Program:</source>
            <translation>Programme :</translation>
        </message>
        <message>
            <source>Associated Program</source>
            <translation>Programme associé</translation>
        </message>
        <message>
            <source>Parameters:</source>
            <translation>Paramètres :</translation>
        </message>
        <message>
            <source>SPC Options</source>
            <translation>SPC</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Médias</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Game Count: %1</source>
            <translation>Nombre de jeux : %1</translation>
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
            <translation>Vérifier avec des fichiers DAT</translation>
        </message>
        <message>
            <source>DAT files (Logiqx XML, as No-Intro publishes them)</source>
            <translation>Fichiers DAT (XML Logiqx, tels que No-Intro les publie)</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>&amp;Verify</source>
            <translation>&amp;Vérifier</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>A&amp;nnuler</translation>
        </message>
        <message>
            <source>Every listed game is read once; what did not change since is not read again.</source>
            <translation>Chaque jeu de la liste est lu une fois ; ce qui n’a pas changé depuis n’est pas relu.</translation>
        </message>
        <message>
            <source>Not in DAT</source>
            <translation>Absents du DAT</translation>
        </message>
        <message>
            <source>Bad dumps and unreadable</source>
            <translation>Mauvais dumps et illisibles</translation>
        </message>
        <message>
            <source>Missing</source>
            <translation>Manquants</translation>
        </message>
        <message>
            <source>&amp;Save CSV...</source>
            <translation>&amp;Enregistrer le CSV...</translation>
        </message>
        <message>
            <source>C&amp;lose</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Add a DAT File</source>
            <translation>Ajouter un fichier DAT</translation>
        </message>
        <message>
            <source>DAT files (*.dat *.xml)</source>
            <translation>Fichiers DAT (*.dat *.xml)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Reading the DAT files...</source>
            <translation>Lecture des fichiers DAT...</translation>
        </message>
        <message>
            <source>Stopping...</source>
            <translation>Arrêt en cours...</translation>
        </message>
        <message>
            <source>%1 of %2 games, %3 MB/s</source>
            <translation>%1 sur %2 jeux, %3 Mo/s</translation>
        </message>
        <message>
            <source>, about %1 left</source>
            <translation>, encore environ %1</translation>
        </message>
        <message>
            <source>Cancelled after %1 of %2 games; what was read is kept for the next verification.</source>
            <translation>Annulé après %1 jeux sur %2 ; ce qui a été lu est gardé pour la prochaine vérification.</translation>
        </message>
        <message>
            <source>Not every DAT file could be read:</source>
            <translation>Certains fichiers DAT n’ont pas pu être lus :</translation>
        </message>
        <message>
            <source>patched: %1 (%2)</source>
            <translation>patché : %1 (%2)</translation>
        </message>
        <message>
            <source>Not in DAT (%1)</source>
            <translation>Absents du DAT (%1)</translation>
        </message>
        <message>
            <source>Bad dumps and unreadable (%1)</source>
            <translation>Mauvais dumps et illisibles (%1)</translation>
        </message>
        <message>
            <source>Missing (%1)</source>
            <translation>Manquants (%1)</translation>
        </message>
        <message>
            <source>Save the Report</source>
            <translation>Enregistrer le rapport</translation>
        </message>
        <message>
            <source>CSV (*.csv)</source>
            <translation>CSV (*.csv)</translation>
        </message>
        <message>
            <source>%1 already exists.</source>
            <translation>%1 existe déjà.</translation>
        </message>
        <message>
            <source>Do you want to replace it?</source>
            <translation>Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>The report could not be written to %1: %2</source>
            <translation>Le rapport n’a pas pu être écrit dans %1 : %2</translation>
        </message>
        <message>
            <source>&amp;Verify with DAT Files...</source>
            <translation>&amp;Vérifier avec des fichiers DAT...</translation>
        </message>
        <message>
            <source>Use &amp;DAT Names as Captions</source>
            <translation>Utiliser les noms &amp;DAT comme titres</translation>
        </message>
    </context>
</TS>
