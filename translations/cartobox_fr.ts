<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>The archive &quot;%1&quot; does not exist.</source>
        <translation>L’archive « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a zip archive.</source>
        <translation>« %1 » n’est pas une archive zip.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read: %2.</source>
        <translation>L’archive « %1 » ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; would unpack to more than 512 MiB; extraction stopped.</source>
        <translation>L’archive « %1 » occuperait plus de 512 Mio une fois décompressée ; décompression arrêtée.</translation>
    </message>
    <message>
        <source>The password is wrong: nothing more was extracted from &quot;%1&quot;.</source>
        <translation>Le mot de passe est faux : rien de plus n’a été extrait de « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by a password: nothing more was extracted.</source>
        <translation>« %1 » est protégé par un mot de passe : rien de plus n’a été extrait.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; cannot be read: %3.</source>
        <translation>« %1 » dans « %2 » ne peut pas être lu : %3.</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;.</source>
        <translation>Impossible d’écrire dans « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is damaged (%3); it was not extracted.</source>
        <translation>« %1 » dans « %2 » est endommagé (%3) ; il n’a pas été extrait.</translation>
    </message>
    <message>
        <source>Extracted %1 file(s) from &quot;%2&quot;.</source>
        <translation>%1 fichier(s) extrait(s) de « %2 ».</translation>
    </message>
    <message>
        <source>The following files were unzipped:</source>
        <translation>Les fichiers suivants ont été décompressés :</translation>
    </message>
    <message>
        <source>its contents cannot be read</source>
        <translation>son contenu ne peut pas être lu</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; would unpack to more than %2 MiB; extraction stopped.</source>
        <translation>L’archive « %1 » occuperait plus de %2 Mio une fois décompressée ; décompression arrêtée.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: %2.</source>
        <translation>L’archive « %1 » est endommagée : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a 7z archive that can be read.</source>
        <translation>« %1 » n’est pas une archive 7z lisible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is encrypted: nothing was extracted.</source>
        <translation>« %1 » est chiffrée : rien n’a été extrait.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: %2</source>
        <translation>L’archive « %1 » est endommagée : %2</translation>
    </message>
    <message>
        <source>its header begins with an unknown mark</source>
        <translation>son en-tête commence par une marque inconnue</translation>
    </message>
    <message>
        <source>its header ends too early</source>
        <translation>son en-tête s’arrête trop tôt</translation>
    </message>
    <message>
        <source>its header counts more items than it holds</source>
        <translation>son en-tête compte plus d’éléments qu’il n’en contient</translation>
    </message>
    <message>
        <source>its header claims more bytes than it holds</source>
        <translation>son en-tête annonce plus d’octets qu’il n’en contient</translation>
    </message>
    <message>
        <source>its header counts more checksums than it holds</source>
        <translation>son en-tête compte plus de sommes de contrôle qu’il n’en contient</translation>
    </message>
    <message>
        <source>its header holds an unknown part</source>
        <translation>son en-tête contient une partie inconnue</translation>
    </message>
    <message>
        <source>its packed data lies past the end of the file</source>
        <translation>ses données compressées se trouvent après la fin du fichier</translation>
    </message>
    <message>
        <source>its folders lie outside its header</source>
        <translation>ses dossiers se trouvent hors de son en-tête</translation>
    </message>
    <message>
        <source>its header would unpack to more than %1 MiB</source>
        <translation>son en-tête occuperait plus de %1 Mio une fois décompressé</translation>
    </message>
    <message>
        <source>its header counts more files than it holds</source>
        <translation>son en-tête compte plus de fichiers qu’il n’en contient</translation>
    </message>
    <message>
        <source>a folder of it has %1 coders</source>
        <translation>l’un de ses dossiers a %1 codeurs</translation>
    </message>
    <message>
        <source>a coder of it has too many streams</source>
        <translation>l’un de ses codeurs a trop de flux</translation>
    </message>
    <message>
        <source>a coder of it names alternatives</source>
        <translation>l’un de ses codeurs nomme des alternatives</translation>
    </message>
    <message>
        <source>a folder of it binds more streams than it has</source>
        <translation>l’un de ses dossiers relie plus de flux qu’il n’en a</translation>
    </message>
    <message>
        <source>it ends inside its first header</source>
        <translation>elle s’arrête au milieu de son premier en-tête</translation>
    </message>
    <message>
        <source>its header lies past the end of the file</source>
        <translation>son en-tête se trouve après la fin du fichier</translation>
    </message>
    <message>
        <source>its header is larger than %1 MiB</source>
        <translation>son en-tête dépasse %1 Mio</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>son en-tête ne peut pas être lu</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; holds more than %2 entries; only the first %2 were looked at.</source>
        <translation>L’archive « %1 » contient plus de %2 entrées ; seules les %2 premières ont été examinées.</translation>
    </message>
    <message>
        <source>The extraction of &quot;%1&quot; stopped: Cartobox is ending.</source>
        <translation>La décompression de « %1 » s’est arrêtée : Cartobox se ferme.</translation>
    </message>
</context>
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
    <message>
        <source>A: Type    X: Delete    Y: Clear    B / Start: Done</source>
        <translation>A : Taper    X : Effacer    Y : Vider    B / Start : Terminé</translation>
    </message>
</context>
<context>
    <name>CouchQuestion</name>
    <message>
        <source>chosen</source>
        <translation>choisi</translation>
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
    <name>DatRename</name>
    <message>
        <source>the DAT name is no file name</source>
        <translation>le nom DAT n’est pas un nom de fichier</translation>
    </message>
    <message>
        <source>another game takes that name</source>
        <translation>un autre jeu prend ce nom</translation>
    </message>
    <message numerus="yes">
        <source>%n game of your game folders is not in the game list (it is full: raise &quot;Most games&quot; in Options &gt; Front-End Settings... &gt; General Options) and was not renamed.</source>
        <translation>
            <numerusform>%n jeu de vos dossiers de jeux n’est pas dans la liste des jeux (elle est pleine : augmentez « Nombre maximal de jeux » dans Options &gt; Réglages de l’interface... &gt; Général) et n’a pas été renommé.</numerusform>
            <numerusform>%n jeux de vos dossiers de jeux ne sont pas dans la liste des jeux (elle est pleine : augmentez « Nombre maximal de jeux » dans Options &gt; Réglages de l’interface... &gt; Général) et n’ont pas été renommés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games of your game folders are not in the game list (it is full: raise &quot;Most games&quot; in Options &gt; Front-End Settings... &gt; General Options) and were not renamed.</source>
        <translation>
            <numerusform>%n jeu de vos dossiers de jeux n’est pas dans la liste des jeux (elle est pleine : augmentez « Nombre maximal de jeux » dans Options &gt; Réglages de l’interface... &gt; Général) et n’a pas été renommé.</numerusform>
            <numerusform>%n jeux de vos dossiers de jeux ne sont pas dans la liste des jeux (elle est pleine : augmentez « Nombre maximal de jeux » dans Options &gt; Réglages de l’interface... &gt; Général) et n’ont pas été renommés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was renamed: the list of the moves could not be written to %1 (%2).</source>
        <translation>Rien n’a été renommé : la liste des déplacements n’a pas pu être écrite dans %1 (%2).</translation>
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
    <message>
        <source>it refers to an entity &quot;%1&quot;</source>
        <translation>il fait référence à une entité « %1 »</translation>
    </message>
</context>
<context>
    <name>EmulatorFiles</name>
    <message>
        <source>%1 cannot be read as a configuration file; the emulator&apos;s default folders are used</source>
        <translation>%1 ne peut pas être lu comme fichier de configuration ; les dossiers par défaut de l’émulateur sont utilisés</translation>
    </message>
    <message>
        <source>%1: the name is not valid text</source>
        <translation>%1 : le nom n’est pas du texte valide</translation>
    </message>
    <message>
        <source>%1: not a regular file, left alone</source>
        <translation>%1 : pas un fichier ordinaire, laissé tel quel</translation>
    </message>
    <message>
        <source>the battery save %1 is not a file that can be read</source>
        <translation>la sauvegarde de cartouche %1 n’est pas un fichier lisible</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a battery save</source>
        <translation>%1 est trop grand pour être une sauvegarde de cartouche</translation>
    </message>
    <message>
        <source>%1 is not a file; nothing was written</source>
        <translation>%1 n’est pas un fichier ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>the battery save already at %1 could not be moved to the trash; nothing was written</source>
        <translation>la sauvegarde de cartouche déjà présente dans %1 n’a pas pu être mise à la corbeille ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>launch files</source>
        <translation>fichiers de lancement</translation>
    </message>
    <message>
        <source>profiles are Snes9X switches, and %1 takes none</source>
        <translation>les profils sont des options de Snes9X, et %1 n’en prend aucune</translation>
    </message>
    <message>
        <source>the game plays in no known slot</source>
        <translation>le jeu ne se joue dans aucun emplacement connu</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Accured in %1</source>
        <translation>Survenu dans %1</translation>
    </message>
    <message>
        <source>I&apos;ll try to solve the problem!</source>
        <translation>Je vais essayer de résoudre le problème !</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Left out, their names hold characters a gamelist.xml cannot: %1</source>
        <translation>Laissés de côté, car leurs noms contiennent des caractères qu’un gamelist.xml ne peut pas contenir : %1</translation>
    </message>
    <message>
        <source>Sorting List...</source>
        <translation>Tri de la liste...</translation>
    </message>
    <message>
        <source>Exporting Game List...</source>
        <translation>Exportation de la liste des jeux...</translation>
    </message>
    <message>
        <source>Exporting Game List in HTML...</source>
        <translation>Exportation de la liste des jeux en HTML...</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>a parenthesis opens without a name (line %1)</source>
        <translation>une parenthèse s’ouvre sans nom (ligne %1)</translation>
    </message>
    <message>
        <source>its blocks are nested deeper than %1 levels (line %2)</source>
        <translation>ses blocs sont imbriqués sur plus de %1 niveaux (ligne %2)</translation>
    </message>
    <message>
        <source>a parenthesis closes that was not opened (line %1)</source>
        <translation>une parenthèse se ferme sans avoir été ouverte (ligne %1)</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>un texte entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>it ends inside a block</source>
        <translation>il se termine au milieu d’un bloc</translation>
    </message>
    <message>
        <source>it is not a GameDataBase table (no SHA1 and Tags columns)</source>
        <translation>ce n’est pas une table GameDataBase (pas de colonnes SHA1 et Tags)</translation>
    </message>
    <message>
        <source>it is not a RetroArch database</source>
        <translation>ce n’est pas une base de données RetroArch</translation>
    </message>
    <message>
        <source>it is cut short after %1 records</source>
        <translation>il s’arrête net après %1 enregistrements</translation>
    </message>
    <message>
        <source>record %1 is not a map of fields</source>
        <translation>l’enregistrement %1 n’est pas une table de champs</translation>
    </message>
    <message>
        <source>record %1 is damaged</source>
        <translation>l’enregistrement %1 est endommagé</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Play modes</source>
        <translation>Modes de jeu</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Age rating</source>
        <translation>Classification d’âge</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Enhancement chip</source>
        <translation>Puce d’extension</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Original title</source>
        <translation>Titre original</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>your edit</source>
        <translation>votre modification</translation>
    </message>
    <message>
        <source>gamelist.xml</source>
        <translation>gamelist.xml</translation>
    </message>
    <message>
        <source>RetroArch&apos;s database</source>
        <translation>la base de données de RetroArch</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>The facts could not be kept in %1: %2</source>
        <translation>Les informations n’ont pas pu être conservées dans %1 : %2</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>elle ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>Two or more players</source>
        <translation>Deux joueurs ou plus</translation>
    </message>
    <message>
        <source>Four or more players</source>
        <translation>Quatre joueurs ou plus</translation>
    </message>
    <message>
        <source>Co-op</source>
        <translation>Coopération</translation>
    </message>
    <message>
        <source>The %1s</source>
        <translation>Les années %1</translation>
    </message>
    <message>
        <source>Genre: %1</source>
        <translation>Genre : %1</translation>
    </message>
    <message>
        <source>a quoted field is not closed (line %1)</source>
        <translation>un champ entre guillemets n’est pas fermé (ligne %1)</translation>
    </message>
</context>
<context>
    <name>FactsPanel</name>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy the RetroAchievements hash</source>
        <translation>Copier l’empreinte RetroAchievements</translation>
    </message>
    <message>
        <source>Where this fact comes from</source>
        <translation>D’où vient cette information</translation>
    </message>
    <message>
        <source>A hack or translation: the data sets&apos; facts are those of its base, %1.</source>
        <translation>Un hack ou une traduction : les informations des bases de données sont celles de son jeu de base, %1.</translation>
    </message>
    <message>
        <source>(the image cannot be read)</source>
        <translation>(l’image ne peut pas être lue)</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a device, a pipe or another special file, not a regular file</source>
        <translation>c’est un périphérique, un tube ou un autre fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c’est un lien qui ne mène nulle part</translation>
    </message>
</context>
<context>
    <name>GameScan</name>
    <message>
        <source>The game folder %1 cannot be read: %2.</source>
        <translation>Le dossier de jeux %1 ne peut pas être lu : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n game folders cannot be read.</source>
        <translation>
            <numerusform>%n dossier de jeux ne peut pas être lu.</numerusform>
            <numerusform>%n dossiers de jeux ne peuvent pas être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the game folders</source>
        <translation>Lecture des dossiers de jeux</translation>
    </message>
</context>
<context>
    <name>Gamelist</name>
    <message>
        <source>no path</source>
        <translation>aucun chemin</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>un chemin absolu</translation>
    </message>
    <message>
        <source>a path that leads out of the file&apos;s folder</source>
        <translation>un chemin qui sort du dossier du fichier</translation>
    </message>
    <message>
        <source>a name that is not text</source>
        <translation>un nom qui n’est pas du texte</translation>
    </message>
    <message>
        <source>its elements are nested deeper than %1 levels, which no gamelist needs</source>
        <translation>ses éléments sont imbriqués sur plus de %1 niveaux, ce dont aucune liste de jeux n’a besoin</translation>
    </message>
    <message>
        <source>it refers to an entity &quot;%1&quot;</source>
        <translation>il fait référence à une entité « %1 »</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; is not a caption</source>
        <translation>le nom « %1 » n’est pas un titre</translation>
    </message>
    <message>
        <source>playcount &quot;%1&quot; is not a count</source>
        <translation>playcount « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>lastplayed &quot;%1&quot; is not a time</source>
        <translation>lastplayed « %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 n’est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>%1 is %2 MB; a gamelist.xml larger than %3 MB is not read.</source>
        <translation>%1 fait %2 Mo ; un gamelist.xml de plus de %3 Mo n’est pas lu.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it has a DOCTYPE declaration, which a gamelist.xml does not have</source>
        <translation>il a une déclaration DOCTYPE, ce qu’un gamelist.xml n’a pas</translation>
    </message>
    <message>
        <source>it is not a game list (its first element is &lt;%1&gt;)</source>
        <translation>ce n’est pas une liste de jeux (son premier élément est &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>it holds no game list</source>
        <translation>il ne contient aucune liste de jeux</translation>
    </message>
    <message>
        <source>%1 was not read: %2 (line %3). Nothing was changed.</source>
        <translation>%1 n’a pas été lu : %2 (ligne %3). Rien n’a été changé.</translation>
    </message>
    <message>
        <source>(an entry)</source>
        <translation>(une entrée)</translation>
    </message>
    <message>
        <source>%1: names a game in %2 game folders</source>
        <translation>%1 : désigne un jeu dans %2 dossiers de jeux</translation>
    </message>
    <message numerus="yes">
        <source>%n entries name games of the list. Importing would bring in:</source>
        <translation>
            <numerusform>%n entrée désigne un jeu de la liste. L’importation apporterait :</numerusform>
            <numerusform>%n entrées désignent des jeux de la liste. L’importation apporterait :</numerusform>
        </translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Play counts (kept as played elsewhere)</source>
        <translation>Nombres de parties (gardés comme jouées ailleurs)</translation>
    </message>
    <message>
        <source>Last played times</source>
        <translation>Dates de dernière partie</translation>
    </message>
    <message>
        <source>Hidden games, to Removed Games</source>
        <translation>Jeux masqués, vers les jeux retirés</translation>
    </message>
    <message>
        <source>Names that differ from the caption (only if chosen)</source>
        <translation>Noms différents du titre (seulement si choisi)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Entries that name no game of the list</source>
        <translation>Entrées qui ne désignent aucun jeu de la liste</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorées</translation>
    </message>
    <message numerus="yes">
        <source>%n game</source>
        <translation>
            <numerusform>%n jeu</numerusform>
            <numerusform>%n jeux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n jeu</numerusform>
            <numerusform>%n jeux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n of them a favourite)</source>
        <translation>
            <numerusform> (dont %n favori)</numerusform>
            <numerusform> (dont %n favoris)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n of them favourites)</source>
        <translation>
            <numerusform> (dont %n favori)</numerusform>
            <numerusform> (dont %n favoris)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported: the play history of %1%2, %3 moved to Removed Games, %4 captions taken.</source>
        <translation>Importé : l’historique de jeu de %1%2, %3 déplacés vers les jeux retirés, %4 titres repris.</translation>
    </message>
    <message>
        <source>The play history is not open; favourites and plays were not imported.</source>
        <translation>L’historique de jeu n’est pas ouvert ; favoris et parties n’ont pas été importés.</translation>
    </message>
    <message>
        <source>releasedate &quot;%1&quot; is not a date</source>
        <translation>releasedate « %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>rating &quot;%1&quot; is not a score from 0 to 1</source>
        <translation>rating « %1 » n’est pas une note de 0 à 1</translation>
    </message>
    <message>
        <source>Games with facts (genre, players, year, ...)</source>
        <translation>Jeux avec des informations (genre, joueurs, année...)</translation>
    </message>
    <message>
        <source>The facts of %1 kept.</source>
        <translation>Les informations de %1 conservées.</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>A group needs a name.</source>
        <translation>Un groupe a besoin d’un nom.</translation>
    </message>
    <message>
        <source>A group name cannot hold &quot;;&quot;: it separates what is stored of each game.</source>
        <translation>Un nom de groupe ne peut pas contenir « ; » : il sépare ce qui est enregistré pour chaque jeu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the fixed group that holds every game not in another group.</source>
        <translation>« %1 » est le groupe fixe qui contient tous les jeux qui ne sont dans aucun autre groupe.</translation>
    </message>
    <message>
        <source>A group named &quot;%1&quot; already exists (names are compared ignoring case).</source>
        <translation>Un groupe nommé « %1 » existe déjà (les noms sont comparés sans tenir compte de la casse).</translation>
    </message>
    <message>
        <source>There are already %1 groups; remove one first.</source>
        <translation>Il y a déjà %1 groupes ; retirez-en un d’abord.</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Sans groupe</translation>
    </message>
</context>
<context>
    <name>HistoryLists</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Joués récemment</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Les plus joués</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>The play history could not be written to %1: %2. Games still start; a play that could not be written is kept and written as soon as the history can be written again (until Cartobox ends).</source>
        <translation>L’historique de jeu n’a pas pu être écrit dans %1 : %2. Les jeux se lancent toujours ; une partie qui n’a pas pu être écrite est gardée et écrite dès que l’historique peut de nouveau l’être (jusqu’à la fermeture de Cartobox).</translation>
    </message>
    <message>
        <source>The play history %1 is not a regular file.</source>
        <translation>L’historique de jeu %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The play history %1 is in use by another program: it is shown but not written this session (until the other program lets go of it). Nothing in it was changed.</source>
        <translation>L’historique de jeu %1 est utilisé par un autre programme : il est affiché mais pas écrit pendant cette session (jusqu’à ce que l’autre programme le libère). Rien n’y a été changé.</translation>
    </message>
    <message>
        <source>The play history %1 is in use by another program; no history is kept this session. Nothing in it was changed.</source>
        <translation>L’historique de jeu %1 est utilisé par un autre programme ; aucun historique n’est tenu pendant cette session. Rien n’y a été changé.</translation>
    </message>
    <message>
        <source>The play history %1 could not be read (it is damaged).</source>
        <translation>L’historique de jeu %1 n’a pas pu être lu (il est endommagé).</translation>
    </message>
    <message>
        <source>The play history %1 cannot be opened; no history is kept this session.</source>
        <translation>L’historique de jeu %1 ne peut pas être ouvert ; aucun historique n’est tenu pendant cette session.</translation>
    </message>
    <message>
        <source>Played: never</source>
        <translation>Joué : jamais</translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>; last on %1</source>
        <translation> ; dernière fois le %1</translation>
    </message>
    <message>
        <source>Played: %1 elsewhere (imported)</source>
        <translation>Joué : %1 ailleurs (importé)</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Played: %1, %2 in all</source>
        <translation>Joué : %1, %2 en tout</translation>
    </message>
    <message numerus="yes">
        <source> (%n of unknown length)</source>
        <translation>
            <numerusform> (dont %n de durée inconnue)</numerusform>
            <numerusform> (dont %n de durée inconnue)</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 elsewhere (imported)</source>
        <translation> ; %1 ailleurs (importé)</translation>
    </message>
    <message>
        <source>Looking for moved games: %1</source>
        <translation>Recherche des jeux déplacés : %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>no database</source>
        <translation>aucune base de données</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln fois</numerusform>
            <numerusform>%Ln fois</numerusform>
        </translation>
    </message>
    <message>
        <source>It was moved, unchanged, to %1.</source>
        <translation>Il a été déplacé, sans changement, vers %1.</translation>
    </message>
    <message>
        <source>A new history is kept from now on.</source>
        <translation>Un nouvel historique est tenu à partir de maintenant.</translation>
    </message>
    <message>
        <source>No history can be kept this session.</source>
        <translation>Aucun historique ne peut être tenu pendant cette session.</translation>
    </message>
    <message>
        <source>The play history %1 cannot be written: %2.</source>
        <translation>L’historique de jeu %1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The play history %1 cannot be written: its side file %2 is in the way (it is not a regular file); remove it to keep your history again.</source>
        <translation>L’historique de jeu %1 ne peut pas être écrit : son fichier annexe %2 gêne (ce n’est pas un fichier ordinaire) ; supprimez-le pour que votre historique soit de nouveau tenu.</translation>
    </message>
    <message>
        <source>It is shown but not written this session. Nothing in it was changed.</source>
        <translation>Il est affiché mais pas écrit pendant cette session. Rien n’y a été changé.</translation>
    </message>
    <message>
        <source>No history is kept this session. Nothing in it was changed.</source>
        <translation>Aucun historique n’est tenu pendant cette session. Rien n’y a été changé.</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>%1 could not be moved to %2</source>
        <translation>%1 n’a pas pu être déplacé vers %2</translation>
    </message>
    <message>
        <source>%1 could not be moved back to %2</source>
        <translation>%1 n’a pas pu être remis à %2</translation>
    </message>
    <message>
        <source>A rename of games was cut short, but its journal %1 cannot be read. Nothing was changed; look at the files it names before renaming again.</source>
        <translation>Un renommage de jeux a été interrompu, mais son journal %1 ne peut pas être lu. Rien n’a été changé ; regardez les fichiers qu’il nomme avant de renommer à nouveau.</translation>
    </message>
    <message>
        <source>the settings file could not be saved: %1</source>
        <translation>le fichier de réglages n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>A rename of games to new names was cut short when %1 last ran. It is settled now: %2 kept their new names (with their records, saves and play history), %3 keep their old names.</source>
        <translation>Un renommage de jeux a été interrompu lors de la dernière exécution de %1. Il est maintenant réglé : %2 gardent leur nouveau nom (avec leurs fiches, sauvegardes et historique de jeu), %3 gardent leur ancien nom.</translation>
    </message>
    <message>
        <source>%1 could not be found under either name; they are looked for again at the next start.</source>
        <translation>%1 n’ont été trouvés sous aucun des deux noms ; ils seront recherchés à nouveau au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>%1 could not be started: %2.</source>
        <translation>%1 n’a pas pu être lancé : %2.</translation>
    </message>
    <message>
        <source>%1 ended after %2 s by a crash.</source>
        <translation>%1 s’est arrêté après %2 s en plantant.</translation>
    </message>
    <message>
        <source>%1 ended after %2 s with exit status %3.</source>
        <translation>%1 s’est arrêté après %2 s avec le code de sortie %3.</translation>
    </message>
    <message>
        <source>It wrote nothing.</source>
        <translation>Il n’a rien affiché.</translation>
    </message>
    <message>
        <source>The last lines it wrote:</source>
        <translation>Les dernières lignes qu’il a affichées :</translation>
    </message>
    <message>
        <source>It needs a desktop session bus (D-Bus): start %1 from your desktop session, or as &quot;dbus-run-session -- cartobox&quot;.</source>
        <translation>Il lui faut un bus de session du bureau (D-Bus) : lancez %1 depuis votre session de bureau, ou avec « dbus-run-session -- cartobox ».</translation>
    </message>
    <message>
        <source>Can no longer be found!</source>
        <translation>est introuvable !</translation>
    </message>
    <message>
        <source>Solution: If you are storing your ROMs on removable media insert the media and try again. Otherwise the file was deleted/moved/renamed while %1 was running, to correct the problem exit %1, then open it back up.</source>
        <translation>Solution : si vos ROM sont sur un support amovible, branchez-le et réessayez. Sinon, le fichier a été supprimé, déplacé ou renommé pendant que %1 tournait ; pour corriger le problème, quittez %1 puis rouvrez-le.</translation>
    </message>
    <message>
        <source>cannot be launched: its file name is not valid UTF-8 text, so it cannot be passed to the emulator.</source>
        <translation>ne peut pas être lancé : son nom de fichier n’est pas du texte UTF-8 valide et ne peut donc pas être transmis à l’émulateur.</translation>
    </message>
    <message>
        <source>Solution: rename the file (for example in a file manager), then scan the folder again.</source>
        <translation>Solution : renommez le fichier (par exemple dans un gestionnaire de fichiers), puis relancez l’analyse du dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>%1 ne peut pas être joué : %2.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2 (%3).</source>
        <translation>%1 ne peut pas être joué : %2 (%3).</translation>
    </message>
    <message>
        <source>Put the game it patches in one of your game folders (as a file, a zip or a 7z).</source>
        <translation>Placez le jeu qu’il modifie dans l’un de vos dossiers de jeux (en fichier, en zip ou en 7z).</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Base : %1</translation>
    </message>
    <message>
        <source>%1: its base is not the version it was played with before: expected CRC %2, found %3.</source>
        <translation>%1 : sa base n’est pas la version avec laquelle il a été joué la dernière fois : CRC attendu %2, trouvé %3.</translation>
    </message>
    <message>
        <source>An IPS patch on another version may make a game that does not run.</source>
        <translation>Un patch IPS appliqué à une autre version peut donner un jeu qui ne fonctionne pas.</translation>
    </message>
    <message>
        <source>Play Anyway</source>
        <translation>Jouer quand même</translation>
    </message>
    <message>
        <source>No SNES game file was found in the requested file, you may want to remove the file from the list (Right-Click the file to bring up the menu)</source>
        <translation>Aucun fichier de jeu SNES n’a été trouvé dans le fichier demandé ; vous pouvez le retirer de la liste (clic droit sur le fichier pour ouvrir le menu)</translation>
    </message>
    <message>
        <source>The emulator &quot;%1&quot; set for %2 is not one %3 knows (Nlke, Snes9X, ZSnes).</source>
        <translation>L’émulateur « %1 » choisi pour %2 n’est pas l’un de ceux que %3 connaît (Nlke, Snes9X, ZSnes).</translation>
    </message>
    <message>
        <source>Choose one with the game menu&apos;s &quot;Launch Using&quot;, or set the default emulator in Options &gt; Front-End Settings... &gt; Emulators.</source>
        <translation>Choisissez-en un avec « Lancer avec » dans le menu du jeu, ou réglez l’émulateur par défaut dans Options &gt; Réglages de l’interface... &gt; Émulateurs.</translation>
    </message>
    <message>
        <source>The program set for %1,</source>
        <translation>Le programme choisi pour %1,</translation>
    </message>
    <message>
        <source>cannot be started: %1.</source>
        <translation>ne peut pas être lancé : %1.</translation>
    </message>
    <message>
        <source>Choose another in Options &gt; Front-End Settings... &gt; Emulators.</source>
        <translation>Choisissez-en un autre dans Options &gt; Réglages de l’interface... &gt; Émulateurs.</translation>
    </message>
    <message>
        <source>No files were found to launch %1</source>
        <translation>Aucun fichier n’a été trouvé pour lancer %1</translation>
    </message>
    <message>
        <source>You must setup this emulator in the Settings dialog in order to use this emulator.</source>
        <translation>Vous devez configurer cet émulateur dans les réglages pour pouvoir l’utiliser.</translation>
    </message>
    <message>
        <source>If you have already done this and get this message check to be sure one of these files are present in the folder you specified: %1</source>
        <translation>Si c’est déjà fait et que ce message apparaît, vérifiez que l’un de ces fichiers se trouve dans le dossier indiqué : %1</translation>
    </message>
    <message>
        <source>How To Get There: Options &gt; Front-End Settings... &gt; Emulators: choose a program for %1, or the folder that holds its launch file.</source>
        <translation>Pour y accéder : Options &gt; Réglages de l’interface... &gt; Émulateurs : choisissez un programme pour %1, ou le dossier qui contient son fichier de lancement.</translation>
    </message>
    <message>
        <source>The launch file %1 is a Windows program, which needs wine; wine is not installed.</source>
        <translation>Le fichier de lancement %1 est un programme Windows, qui a besoin de wine ; wine n’est pas installé.</translation>
    </message>
    <message>
        <source>%1 was not started: no private working folder could be made in %2.</source>
        <translation>%1 n’a pas été lancé : aucun dossier de travail privé n’a pu être créé dans %2.</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message numerus="yes">
        <source>%n new screenshot of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot (Options &gt; Front-End Settings... &gt; Snapshot Options &gt; Hide wizard if game has snapshot).</source>
        <translation>
            <numerusform>%n nouvelle capture d’écran de %1 : l’assistant de captures est resté masqué, car le jeu a déjà une capture (Options &gt; Réglages de l’interface... &gt; Captures &gt; Masquer l’assistant si le jeu a une capture).</numerusform>
            <numerusform>%n nouvelles captures d’écran de %1 : l’assistant de captures est resté masqué, car le jeu a déjà une capture (Options &gt; Réglages de l’interface... &gt; Captures &gt; Masquer l’assistant si le jeu a une capture).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new screenshots of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot (Options &gt; Front-End Settings... &gt; Snapshot Options &gt; Hide wizard if game has snapshot).</source>
        <translation>
            <numerusform>%n nouvelle capture d’écran de %1 : l’assistant de captures est resté masqué, car le jeu a déjà une capture (Options &gt; Réglages de l’interface... &gt; Captures &gt; Masquer l’assistant si le jeu a une capture).</numerusform>
            <numerusform>%n nouvelles captures d’écran de %1 : l’assistant de captures est resté masqué, car le jeu a déjà une capture (Options &gt; Réglages de l’interface... &gt; Captures &gt; Masquer l’assistant si le jeu a une capture).</numerusform>
        </translation>
    </message>
    <message>
        <source>no such emulator</source>
        <translation>cet émulateur n’existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 ne peut pas être lancé : %2</translation>
    </message>
    <message>
        <source>none of its launch files (%1) is in %2; choose a program for it in Options &gt; Front-End Settings... &gt; Emulators</source>
        <translation>aucun de ses fichiers de lancement (%1) ne se trouve dans %2 ; choisissez-lui un programme dans Options &gt; Réglages de l’interface... &gt; Émulateurs</translation>
    </message>
    <message>
        <source>its folder</source>
        <translation>son dossier</translation>
    </message>
    <message>
        <source>Please Enter The Password!</source>
        <translation>Veuillez saisir le mot de passe !</translation>
    </message>
    <message>
        <source>Profile %1 not used: %2 does not take Snes9X switches</source>
        <translation>Profil %1 non utilisé : %2 ne prend pas les options de Snes9X</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>The patch file is damaged or is not a patch: get it again from where it came from.</source>
        <translation>Le fichier de patch est endommagé ou n’est pas un patch : récupérez-le à nouveau là d’où il vient.</translation>
    </message>
    <message>
        <source>Patching %1</source>
        <translation>Application du patch %1</translation>
    </message>
    <message>
        <source>Looking for the game that %1 patches</source>
        <translation>Recherche du jeu que %1 modifie</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jouer à %1</translation>
    </message>
    <message>
        <source>%1 cannot continue from its state: %2.</source>
        <translation>%1 ne peut pas reprendre à son état : %2.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a picture that can be read</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to be decoded</source>
        <translation>%1 × %2 pixels, c’est trop grand pour être décodé</translation>
    </message>
</context>
<context>
    <name>MediaKind</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>Écran titre</translation>
    </message>
    <message>
        <source>Box Art</source>
        <translation>Jaquette</translation>
    </message>
    <message>
        <source>Mix Image</source>
        <translation>Image composée</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>3D Box</source>
        <translation>Boîte 3D</translation>
    </message>
    <message>
        <source>Back Cover</source>
        <translation>Dos de la boîte</translation>
    </message>
    <message>
        <source>Fan Art</source>
        <translation>Fan art</translation>
    </message>
    <message>
        <source>Physical Media</source>
        <translation>Cartouche</translation>
    </message>
</context>
<context>
    <name>OwnerLock</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>The lock file</source>
        <translation>Le fichier de verrou</translation>
    </message>
    <message>
        <source>is %1, not a file, so it cannot tell whether another copy runs.</source>
        <translation>est %1, pas un fichier ; il ne peut donc pas dire si une autre copie tourne.</translation>
    </message>
    <message>
        <source>cannot be read as a lock: it names no process.</source>
        <translation>ne peut pas être lu comme verrou : il ne nomme aucun processus.</translation>
    </message>
    <message>
        <source>says that process %1 on the computer &quot;%2&quot; owns the settings file. A copy on another computer cannot be checked from here.</source>
        <translation>indique que le processus %1 sur l’ordinateur « %2 » possède le fichier de réglages. Une copie sur un autre ordinateur ne peut pas être vérifiée d’ici.</translation>
    </message>
</context>
<context>
    <name>PatchText</name>
    <message>
        <source>it is not a %1 patch (it does not begin with %2)</source>
        <translation>ce n’est pas un patch %1 (il ne commence pas par %2)</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>it names an image of %1 bytes, larger than any game</source>
        <translation>il annonce une image de %1 octets, plus grande que n’importe quel jeu</translation>
    </message>
    <message>
        <source>its metadata runs past its end</source>
        <translation>ses métadonnées dépassent sa fin</translation>
    </message>
    <message>
        <source>it is damaged (its own checksum does not match)</source>
        <translation>il est endommagé (sa propre somme de contrôle ne correspond pas)</translation>
    </message>
    <message>
        <source>it was made for another version of the game: expected CRC %1, found %2</source>
        <translation>il a été fait pour une autre version du jeu : CRC attendu %1, trouvé %2</translation>
    </message>
    <message>
        <source>the patched image is not what the patch promises (CRC %1 instead of %2)</source>
        <translation>l’image patchée n’est pas celle que promet le patch (CRC %1 au lieu de %2)</translation>
    </message>
    <message>
        <source>it is damaged (an action reaches past the image)</source>
        <translation>il est endommagé (une action dépasse l’image)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>it is damaged (it makes %1 of the %2 bytes it names)</source>
        <translation>il est endommagé (il produit %1 des %2 octets qu’il annonce)</translation>
    </message>
    <message>
        <source>it is damaged (a change lies past the image)</source>
        <translation>il est endommagé (une modification se trouve après l’image)</translation>
    </message>
    <message>
        <source>it is not an IPS patch (it does not begin with PATCH)</source>
        <translation>ce n’est pas un patch IPS (il ne commence pas par PATCH)</translation>
    </message>
    <message>
        <source>it is cut short (no EOF)</source>
        <translation>il est tronqué (pas d’EOF)</translation>
    </message>
    <message>
        <source>it makes an image larger than any game</source>
        <translation>il produit une image plus grande que n’importe quel jeu</translation>
    </message>
    <message>
        <source>it is not a patch</source>
        <translation>ce n’est pas un patch</translation>
    </message>
    <message>
        <source>it is larger than any patch of a game</source>
        <translation>il est plus grand que n’importe quel patch de jeu</translation>
    </message>
    <message>
        <source>the patch %1 is not a file that can be read</source>
        <translation>le patch %1 n’est pas un fichier lisible</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it is not a patch (.bps, .ups or .ips)</source>
        <translation>ce n’est pas un patch (.bps, .ups ou .ips)</translation>
    </message>
    <message>
        <source>its base %1 cannot be read</source>
        <translation>sa base %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>the patched game cannot be written to %1: %2</source>
        <translation>le jeu patché ne peut pas être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>an IPS patch does not name its base: no game called &quot;%1&quot; is beside it (choose one with the game menu&apos;s &quot;Patch Base...&quot;)</source>
        <translation>un patch IPS ne nomme pas sa base : aucun jeu appelé « %1 » ne se trouve à côté (choisissez-en un avec « Base du patch... » dans le menu du jeu)</translation>
    </message>
    <message>
        <source>the patch cannot be read: %1</source>
        <translation>le patch ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>%1 beside it is another version of the game it was made for: expected CRC %2, found %3</source>
        <translation>%1, à côté, est une autre version du jeu pour lequel il a été fait : CRC attendu %2, trouvé %3</translation>
    </message>
    <message>
        <source>its base, an image of CRC %1 and %2 bytes, is not among the listed games</source>
        <translation>sa base, une image de CRC %1 et de %2 octets, n’est pas parmi les jeux listés</translation>
    </message>
    <message>
        <source>Patch:</source>
        <translation>Patch :</translation>
    </message>
    <message>
        <source>Made for:</source>
        <translation>Fait pour :</translation>
    </message>
    <message>
        <source>Makes:</source>
        <translation>Produit :</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Entrées :</translation>
    </message>
    <message>
        <source>Metadata:</source>
        <translation>Métadonnées :</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>%1, %2 bytes</source>
        <translation>%1, %2 octets</translation>
    </message>
    <message>
        <source>It cannot be played: %1.</source>
        <translation>Il ne peut pas être joué : %1.</translation>
    </message>
    <message>
        <source>CRC %1, %2 bytes</source>
        <translation>CRC %1, %2 octets</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>introuvable : %1</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>cannot be given a game</source>
        <translation>ne peut pas recevoir de jeu sur sa ligne de commande</translation>
    </message>
    <message>
        <source>its path is not absolute (choose the program again with Program...)</source>
        <translation>son chemin n’est pas absolu (choisissez à nouveau le programme avec « Programme... »)</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>il n’existe plus</translation>
    </message>
    <message>
        <source>it is a folder, not a program</source>
        <translation>c’est un dossier, pas un programme</translation>
    </message>
    <message>
        <source>it is not executable</source>
        <translation>il n’est pas exécutable</translation>
    </message>
    <message>
        <source>it %1 on its command line (it opens its own start screen); choose another program for this slot</source>
        <translation>il %1 (il ouvre son propre écran d’accueil) ; choisissez un autre programme pour cet emplacement</translation>
    </message>
    <message>
        <source>its core %1 is no longer there</source>
        <translation>son cœur %1 n’existe plus</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2, %3 a second, about %4 left</source>
        <translation>%1 sur %2, %3 par seconde, encore environ %4</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>RenameText</name>
    <message>
        <source>%1: battery save</source>
        <translation>%1 : sauvegarde de cartouche</translation>
    </message>
    <message>
        <source>%1: automatic state</source>
        <translation>%1 : sauvegarde d’état automatique</translation>
    </message>
    <message>
        <source>%1: state %2</source>
        <translation>%1 : sauvegarde d’état %2</translation>
    </message>
    <message>
        <source>the game is not listed</source>
        <translation>le jeu n’est pas dans la liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file name</source>
        <translation>« %1 » n’est pas un nom de fichier</translation>
    </message>
    <message>
        <source>it has that name already</source>
        <translation>il porte déjà ce nom</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>le jeu</translation>
    </message>
    <message>
        <source>the snapshot</source>
        <translation>la capture</translation>
    </message>
    <message>
        <source>%1 (its picture)</source>
        <translation>%1 (son image)</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>a file is already at %1 (%2)</source>
        <translation>un fichier se trouve déjà à %1 (%2)</translation>
    </message>
    <message>
        <source>two files would take the name %1</source>
        <translation>deux fichiers prendraient le nom %1</translation>
    </message>
    <message>
        <source>the list changed since the preview</source>
        <translation>la liste a changé depuis l’aperçu</translation>
    </message>
    <message>
        <source>%1 is now at %2</source>
        <translation>%1 se trouve maintenant à %2</translation>
    </message>
    <message>
        <source>%1 could not be moved (%2): %3. Nothing was renamed</source>
        <translation>%1 n’a pas pu être déplacé (%2) : %3. Rien n’a été renommé</translation>
    </message>
    <message>
        <source>, except: %1</source>
        <translation>, sauf : %1</translation>
    </message>
    <message>
        <source>The game was renamed, but its play history could not follow: %1</source>
        <translation>Le jeu a été renommé, mais son historique de jeu n’a pas pu suivre : %1</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>an emulator started by a launch file cannot be told to load a state</source>
        <translation>un émulateur lancé par un fichier de lancement ne peut pas recevoir d’état à charger</translation>
    </message>
    <message>
        <source>%1 has no way to load a state when it starts</source>
        <translation>%1 ne peut pas charger d’état au démarrage</translation>
    </message>
    <message>
        <source>the game&apos;s image cannot be read</source>
        <translation>l’image du jeu ne peut pas être lue</translation>
    </message>
    <message>
        <source>The state written at the end of play was kept as %1.</source>
        <translation>L’état écrit à la fin de la partie a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The state written at the end of play stays at %1.</source>
        <translation>L’état écrit à la fin de la partie reste à %1.</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 a été remis en place.</translation>
    </message>
    <message>
        <source>Your own state was kept as %1.</source>
        <translation>Votre propre état a été conservé sous %1.</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <translation>%1 gêne</translation>
    </message>
    <message>
        <source>the state cannot be read</source>
        <translation>l’état ne peut pas être lu</translation>
    </message>
    <message>
        <source>the note of what is moved cannot be written</source>
        <translation>la note de ce qui est déplacé ne peut pas être écrite</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside</source>
        <translation>%1 ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>the state cannot be copied to %1</source>
        <translation>l’état ne peut pas être copié vers %1</translation>
    </message>
</context>
<context>
    <name>RomTables</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>ROM only</source>
        <translation>ROM seule</translation>
    </message>
    <message>
        <source>ROM and RAM</source>
        <translation>ROM et RAM</translation>
    </message>
    <message>
        <source>ROM and Save RAM</source>
        <translation>ROM et RAM de sauvegarde</translation>
    </message>
    <message>
        <source>ROM and DSP1 chip</source>
        <translation>ROM et puce DSP1</translation>
    </message>
    <message>
        <source>ROM, RAM and DSP1 chip</source>
        <translation>ROM, RAM et puce DSP1</translation>
    </message>
    <message>
        <source>ROM, Save RAM and DSP1 chip</source>
        <translation>ROM, RAM de sauvegarde et puce DSP1</translation>
    </message>
    <message>
        <source>ROM and Super FX chip</source>
        <translation>ROM et puce Super FX</translation>
    </message>
    <message>
        <source>ROM, RAM and GameBoy data</source>
        <translation>ROM, RAM et données Game Boy</translation>
    </message>
    <message>
        <source>ROM and DSP2 chip</source>
        <translation>ROM et puce DSP2</translation>
    </message>
    <message>
        <source>ROM and %1 chip</source>
        <translation>ROM et puce %1</translation>
    </message>
    <message>
        <source>ROM, RAM and %1 chip</source>
        <translation>ROM, RAM et puce %1</translation>
    </message>
    <message>
        <source>ROM, Save RAM and %1 chip</source>
        <translation>ROM, RAM de sauvegarde et puce %1</translation>
    </message>
    <message>
        <source>ROM, battery and %1 chip</source>
        <translation>ROM, pile et puce %1</translation>
    </message>
    <message>
        <source>%1 KiloBits</source>
        <translation>%1 kilobits</translation>
    </message>
    <message numerus="yes">
        <source>%n MegaBit</source>
        <translation>
            <numerusform>%n mégabit</numerusform>
            <numerusform>%n mégabits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n MegaBits</source>
        <translation>
            <numerusform>%n mégabit</numerusform>
            <numerusform>%n mégabits</numerusform>
        </translation>
    </message>
    <message>
        <source>Japan (NTSC)</source>
        <translation>Japon (NTSC)</translation>
    </message>
    <message>
        <source>USA (NTSC)</source>
        <translation>États-Unis (NTSC)</translation>
    </message>
    <message>
        <source>Australia, Europe, Oceania and Asia (PAL)</source>
        <translation>Australie, Europe, Océanie et Asie (PAL)</translation>
    </message>
    <message>
        <source>Sweden (PAL)</source>
        <translation>Suède (PAL)</translation>
    </message>
    <message>
        <source>Finland (PAL)</source>
        <translation>Finlande (PAL)</translation>
    </message>
    <message>
        <source>Denmark (PAL)</source>
        <translation>Danemark (PAL)</translation>
    </message>
    <message>
        <source>France (PAL)</source>
        <translation>France (PAL)</translation>
    </message>
    <message>
        <source>Holland (PAL)</source>
        <translation>Pays-Bas (PAL)</translation>
    </message>
    <message>
        <source>Spain (PAL)</source>
        <translation>Espagne (PAL)</translation>
    </message>
    <message>
        <source>Germany, Austria and Switzerland (PAL)</source>
        <translation>Allemagne, Autriche et Suisse (PAL)</translation>
    </message>
    <message>
        <source>Italy (PAL)</source>
        <translation>Italie (PAL)</translation>
    </message>
    <message>
        <source>Hong Kong and China (PAL)</source>
        <translation>Hong Kong et Chine (PAL)</translation>
    </message>
    <message>
        <source>Indonesia (PAL)</source>
        <translation>Indonésie (PAL)</translation>
    </message>
    <message>
        <source>Korea (PAL)</source>
        <translation>Corée (PAL)</translation>
    </message>
    <message>
        <source>ROM, Save RAM, SPC7110 chip and real-time clock</source>
        <translation>ROM, RAM de sauvegarde, puce SPC7110 et horloge temps réel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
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
        <translation>LoROM (banques de 32 Ko)</translation>
    </message>
    <message>
        <source>HiROM (64kb banks)</source>
        <translation>HiROM (banques de 64 Ko)</translation>
    </message>
    <message>
        <source>LoROM with S-DD1 (32kb banks)</source>
        <translation>LoROM avec S-DD1 (banques de 32 Ko)</translation>
    </message>
    <message>
        <source>LoROM with SA-1 (32kb banks)</source>
        <translation>LoROM avec SA-1 (banques de 32 Ko)</translation>
    </message>
    <message>
        <source>ExHiROM (64kb banks)</source>
        <translation>ExHiROM (banques de 64 Ko)</translation>
    </message>
    <message>
        <source>HiROM with SPC7110 (64kb banks)</source>
        <translation>HiROM avec SPC7110 (banques de 64 Ko)</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>Your settings and game list could not be saved to</source>
        <translation>Vos réglages et votre liste de jeux n’ont pas pu être enregistrés dans</translation>
    </message>
    <message>
        <source>because %1.</source>
        <translation>parce que : %1.</translation>
    </message>
    <message>
        <source>The file as it was before is unchanged. Free some space or make the folder writable, then choose Exit again to save.</source>
        <translation>Le fichier est resté tel qu’il était. Libérez de la place ou rendez le dossier accessible en écriture, puis choisissez de nouveau Quitter pour enregistrer.</translation>
    </message>
    <message>
        <source>Quit anyway and lose this session&apos;s changes?</source>
        <translation>Quitter quand même et perdre les changements de cette session ?</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>(not known)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>States: %1</source>
        <translation>Sauvegardes d’état : %1</translation>
    </message>
    <message>
        <source>Battery saves: %1</source>
        <translation>Sauvegardes de cartouche : %1</translation>
    </message>
    <message>
        <source>Screenshots: %1</source>
        <translation>Captures d’écran : %1</translation>
    </message>
    <message>
        <source>%1 (launch files)</source>
        <translation>%1 (fichiers de lancement)</translation>
    </message>
</context>
<context>
    <name>SaveStates</name>
    <message>
        <source>The save file %1 could not be moved to the trash, so it was kept.</source>
        <translation>Le fichier de sauvegarde %1 n’a pas pu être mis à la corbeille ; il a été conservé.</translation>
    </message>
    <message>
        <source>(%1) Used</source>
        <translation>(%1) Utilisé</translation>
    </message>
    <message>
        <source>(%1) Empty</source>
        <translation>(%1) Vide</translation>
    </message>
    <message>
        <source>SRAM File</source>
        <translation>Fichier SRAM</translation>
    </message>
    <message>
        <source>No SRAM File</source>
        <translation>Aucun fichier SRAM</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n’a pas pu être lu</translation>
    </message>
    <message>
        <source>it is damaged; what could be read is used</source>
        <translation>il est endommagé ; ce qui a pu être lu est utilisé</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>le fichier ou son dossier n’est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>SnapshotWizard</name>
    <message>
        <source>There&apos;s already a snapshot for this game, do you want to replace it with this one?</source>
        <translation>Ce jeu a déjà une capture. Voulez-vous la remplacer par celle-ci ?</translation>
    </message>
    <message>
        <source>These pictures could not be renamed and keep their names:</source>
        <translation>Ces images n’ont pas pu être renommées et gardent leur nom :</translation>
    </message>
    <message>
        <source>Snapshot Wizard</source>
        <translation>Assistant de captures</translation>
    </message>
    <message>
        <source>Snapshot Wizard found the following new images:</source>
        <translation>L’assistant de captures a trouvé ces nouvelles images :</translation>
    </message>
    <message>
        <source>&amp;Use Snapshot</source>
        <translation>&amp;Utiliser comme capture</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The snapshot folder %1 cannot be made</source>
        <translation>Le dossier des captures %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>The picture could not be moved to %1</source>
        <translation>L’image n’a pas pu être déplacée vers %1</translation>
    </message>
    <message>
        <source>New images</source>
        <translation>Nouvelles images</translation>
    </message>
    <message>
        <source>The chosen image</source>
        <translation>L’image choisie</translation>
    </message>
    <message>
        <source>%1 is now the snapshot of this game (%2).</source>
        <translation>%1 est maintenant la capture de ce jeu (%2).</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>The snapshot was not changed: the picture %1 could not be copied into %2.</source>
        <translation>La capture n’a pas été changée : l’image %1 n’a pas pu être copiée dans %2.</translation>
    </message>
    <message>
        <source>The snapshot was not changed: the old snapshot %1 cannot be deleted.</source>
        <translation>La capture n’a pas été changée : l’ancienne capture %1 ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>The snapshot could not be written as %1.</source>
        <translation>La capture n’a pas pu être écrite sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file</source>
        <translation>Le fichier de réglages</translation>
    </message>
    <message>
        <source>could not be read as it was: %1.</source>
        <translation>n’a pas pu être lu tel quel : %1.</translation>
    </message>
    <message>
        <source>A copy of the file as it was is kept as</source>
        <translation>Une copie du fichier tel qu’il était est gardée sous</translation>
    </message>
    <message>
        <source>It was moved, unchanged, to</source>
        <translation>Il a été déplacé, sans changement, vers</translation>
    </message>
    <message>
        <source>%1 starts with its default settings.</source>
        <translation>%1 démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>It could not be moved aside; %1 starts with its default settings and cannot save them there.</source>
        <translation>Il n’a pas pu être mis de côté ; %1 démarre avec ses réglages par défaut et ne peut pas les y enregistrer.</translation>
    </message>
    <message>
        <source>If no other copy of %1 runs, on this computer or another that shares this folder, it can be taken over. Take it over and start?</source>
        <translation>Si aucune autre copie de %1 ne tourne, sur cet ordinateur ou un autre qui partage ce dossier, il peut être repris. Le reprendre et démarrer ?</translation>
    </message>
    <message>
        <source>No ends this copy without changing anything.</source>
        <translation>« Non » ferme cette copie sans rien changer.</translation>
    </message>
    <message>
        <source>Looking for moved games</source>
        <translation>Recherche des jeux déplacés</translation>
    </message>
    <message>
        <source>%1 is already running and owns the settings file</source>
        <translation>%1 est déjà lancé et possède le fichier de réglages</translation>
    </message>
    <message>
        <source>%1 is already running (process %2) and owns the settings file</source>
        <translation>%1 est déjà lancé (processus %2) et possède le fichier de réglages</translation>
    </message>
    <message>
        <source>%1 is already running (process %2 on %3) and owns the settings file</source>
        <translation>%1 est déjà lancé (processus %2 sur %3) et possède le fichier de réglages</translation>
    </message>
    <message>
        <source>Only one copy can keep your games and settings at a time; switch to the running window. This copy ends without changing anything.</source>
        <translation>Une seule copie à la fois peut tenir vos jeux et vos réglages ; passez à la fenêtre déjà ouverte. Cette copie se ferme sans rien changer.</translation>
    </message>
    <message>
        <source>%1 plays with %2</source>
        <translation>%1 joue avec %2</translation>
    </message>
    <message>
        <source>%1 (found on this computer; change it in Options &gt; Front-End Settings... &gt; Emulators).</source>
        <translation>%1 (trouvé sur cet ordinateur ; à changer dans Options &gt; Réglages de l’interface... &gt; Émulateurs).</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>bad dump</source>
        <translation>mauvais dump</translation>
    </message>
    <message>
        <source>not in DAT</source>
        <translation>absent du DAT</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>patché</translation>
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
        <source>base %1: %2</source>
        <translation>base %1 : %2</translation>
    </message>
    <message>
        <source>base %1: %2, %3</source>
        <translation>base %1 : %2, %3</translation>
    </message>
    <message>
        <source>The hashes read could not be kept in %1: %2. The verification went on; the next one reads these files again.</source>
        <translation>Les empreintes lues n’ont pas pu être gardées dans %1 : %2. La vérification a continué ; la prochaine relira ces fichiers.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game, read (%1 MB).</source>
        <translation>
            <numerusform>%Ln jeu, lu (%1 Mo).</numerusform>
            <numerusform>%Ln jeux, tous lus (%1 Mo).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games, all read (%1 MB).</source>
        <translation>
            <numerusform>%Ln jeu, lu (%1 Mo).</numerusform>
            <numerusform>%Ln jeux, tous lus (%1 Mo).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game, none changed since the last verification.</source>
        <translation>
            <numerusform>%Ln jeu, inchangé depuis la dernière vérification.</numerusform>
            <numerusform>%Ln jeux, aucun changé depuis la dernière vérification.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games, none changed since the last verification.</source>
        <translation>
            <numerusform>%Ln jeu, inchangé depuis la dernière vérification.</numerusform>
            <numerusform>%Ln jeux, aucun changé depuis la dernière vérification.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games: %1 read (%2 MB), %3 unchanged since the last verification.</source>
        <translation>
            <numerusform>%Ln jeu : %1 lu (%2 Mo), %3 inchangé depuis la dernière vérification.</numerusform>
            <numerusform>%Ln jeux : %1 lus (%2 Mo), %3 inchangés depuis la dernière vérification.</numerusform>
        </translation>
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
    <name>VerifyMarks</name>
    <message>
        <source>Not verified yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
</context>
<context>
    <name>clsRomInfo</name>
    <message>
        <source>matches the image</source>
        <translation>correspond à l’image</translation>
    </message>
    <message>
        <source>does not match: bad dump, hack or translation; the image sums to %1</source>
        <translation>ne correspond pas : mauvais dump, hack ou traduction ; la somme de l’image est %1</translation>
    </message>
    <message>
        <source>cannot be verified</source>
        <translation>ne peut pas être vérifiée</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A game manager and launcher for Super Nintendo game images: it lists the games of your folders under the titles in their headers, shows each game&apos;s header, snapshot and box art, and starts it in the emulator you choose, with its saves and save states at hand.

Built with Qt %1, libzip, libarchive, SQLite and SDL. The Snes9X profiles are edited by the Profiler library (Vornlib).

Game facts from %2, read offline; RetroAchievements hashes by rcheevos.</source>
        <translation>Un gestionnaire et lanceur de jeux pour les images de jeux Super Nintendo : il liste les jeux de vos dossiers sous les titres de leurs en-têtes, montre pour chaque jeu son en-tête, sa capture et sa jaquette, et le lance dans l’émulateur de votre choix, avec ses sauvegardes et ses états à portée de main.

Construit avec Qt %1, libzip, libarchive, SQLite et SDL. Les profils Snes9X sont modifiés par la bibliothèque Profiler (Vornlib).

Informations sur les jeux tirées de %2, lues hors ligne ; empreintes RetroAchievements calculées par rcheevos.</translation>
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
        <source>Sort by %1</source>
        <translation>Trier par %1</translation>
    </message>
    <message>
        <source>Start in Couch Mode</source>
        <translation>Démarrer en mode canapé</translation>
    </message>
    <message>
        <source>Only the First Gamepad</source>
        <translation>Seulement la première manette</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Choose Games by Facts...</source>
        <translation>Choisir les jeux par leurs informations...</translation>
    </message>
    <message>
        <source>All Games</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>Choose Games</source>
        <translation>Choisir les jeux</translation>
    </message>
</context>
<context>
    <name>frmDatRename</name>
    <message>
        <source>Rename Files to Their DAT Names</source>
        <translation>Renommer les fichiers selon leur nom DAT</translation>
    </message>
    <message>
        <source>%1 of %2 files would take their DAT names. A file is never renamed over another; captions, groups, emulators, profiles, snapshots, states, battery saves and the play history follow (the files that move are listed under each game).</source>
        <translation>%1 fichiers sur %2 prendraient leur nom DAT. Un fichier n’est jamais renommé par-dessus un autre ; titres, groupes, émulateurs, profils, captures, sauvegardes d’état, sauvegardes de cartouche et historique de jeu suivent (les fichiers déplacés sont listés sous chaque jeu).</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Not renamed because</source>
        <translation>Non renommé parce que</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Rena&amp;me Files to Their DAT Names...</source>
        <translation>Re&amp;nommer les fichiers selon leur nom DAT...</translation>
    </message>
    <message>
        <source>No file needs a new name: verify the games with DAT files first (Options &gt; Verify with DAT Files...), or every game found in a DAT already has its DAT name.</source>
        <translation>Aucun fichier n’a besoin d’un nouveau nom : vérifiez d’abord les jeux avec des fichiers DAT (Options &gt; Vérifier avec des fichiers DAT...), ou chaque jeu trouvé dans un DAT porte déjà son nom DAT.</translation>
    </message>
    <message numerus="yes">
        <source>%n files renamed.</source>
        <translation>
            <numerusform>%n fichier renommé.</numerusform>
            <numerusform>%n fichiers renommés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not renamed:</source>
        <translation>Non renommés :</translation>
    </message>
    <message>
        <source>Files and their new names</source>
        <translation>Fichiers et leurs nouveaux noms</translation>
    </message>
</context>
<context>
    <name>frmEventLog</name>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
</context>
<context>
    <name>frmExportGameList</name>
    <message>
        <source>Caption</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Entire List</source>
        <translation>Liste entière</translation>
    </message>
    <message>
        <source>Specific Game Folder:</source>
        <translation>Dossier de jeux précis :</translation>
    </message>
    <message>
        <source>Specific Group:</source>
        <translation>Groupe précis :</translation>
    </message>
    <message>
        <source>By File Pattern:</source>
        <translation>Par motif de fichier :</translation>
    </message>
    <message>
        <source>&amp;Times Played</source>
        <translation>&amp;Nombre de parties</translation>
    </message>
    <message>
        <source>Play T&amp;ime</source>
        <translation>&amp;Temps de jeu</translation>
    </message>
    <message>
        <source>&amp;Last Played</source>
        <translation>&amp;Dernière partie</translation>
    </message>
    <message>
        <source>Export Game List</source>
        <translation>Exporter la liste des jeux</translation>
    </message>
    <message>
        <source>Export Method</source>
        <translation>Ce qui est exporté</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>HTML (*.htm;*.html)</source>
        <translation>HTML (*.htm;*.html)</translation>
    </message>
    <message>
        <source>gamelist.xml of a game folder</source>
        <translation>gamelist.xml d’un dossier de jeux</translation>
    </message>
    <message>
        <source>RetroArch Playlist (*.lpl)</source>
        <translation>Liste de lecture RetroArch (*.lpl)</translation>
    </message>
    <message>
        <source>For frontends that read gamelist.xml: each game&apos;s path, caption, favourite, play count, last play and snapshot</source>
        <translation>Pour les interfaces qui lisent gamelist.xml : chemin, titre, favori, nombre de parties, dernière partie et capture de chaque jeu</translation>
    </message>
    <message>
        <source>For RetroArch&apos;s playlists folder: each game&apos;s path, caption and core</source>
        <translation>Pour le dossier des listes de lecture de RetroArch : chemin, titre et cœur de chaque jeu</translation>
    </message>
    <message>
        <source>Write Order</source>
        <translation>Ordre des colonnes</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Play History Columns</source>
        <translation>Colonnes de l’historique de jeu</translation>
    </message>
    <message>
        <source>Sort Method</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Sort By:</source>
        <translation>Trier par :</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A gamelist.xml lists the games of one folder: choose &quot;Specific Game Folder&quot; and the folder.</source>
        <translation>Un gamelist.xml liste les jeux d’un seul dossier : choisissez « Dossier de jeux précis » et le dossier.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>%1 n’est pas écrit : %2.</translation>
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
        <source>Game List Exported!</source>
        <translation>Liste des jeux exportée !</translation>
    </message>
    <message>
        <source>Unknown Error, Export Failed!</source>
        <translation>Erreur inconnue, l’exportation a échoué !</translation>
    </message>
    <message>
        <source>Exporting the game list</source>
        <translation>Exportation de la liste des jeux</translation>
    </message>
</context>
<context>
    <name>frmFactsPage</name>
    <message>
        <source>Genre, players, year, developer and more are read from these folders, offline. RetroArch&apos;s game database is found where its settings say; put libretro&apos;s metadat files or GameDataBase&apos;s table in any folder below.</source>
        <translation>Le genre, les joueurs, l’année, le développeur et plus encore sont lus hors ligne dans ces dossiers. La base de données de RetroArch est trouvée là où ses réglages l’indiquent ; placez les fichiers metadat de libretro ou la table de GameDataBase dans n’importe quel dossier ci-dessous.</translation>
    </message>
    <message>
        <source>Folders of game facts</source>
        <translation>Dossiers d’informations sur les jeux</translation>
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
        <source>Facts from: %1</source>
        <translation>Informations tirées de : %1</translation>
    </message>
    <message>
        <source>RetroArch&apos;s database</source>
        <translation>la base de données de RetroArch</translation>
    </message>
    <message>
        <source>Cartobox&apos;s own</source>
        <translation>celui de Cartobox</translation>
    </message>
    <message>
        <source>Cartobox&apos;s own, not made yet</source>
        <translation>celui de Cartobox, pas encore créé</translation>
    </message>
    <message>
        <source>No facts files found yet.</source>
        <translation>Aucun fichier d’informations trouvé pour l’instant.</translation>
    </message>
    <message>
        <source>Found: %1 RetroArch database file(s), %2 metadat file(s), %3 GameDataBase table(s).</source>
        <translation>Trouvé : %1 base(s) de données RetroArch, %2 fichier(s) metadat, %3 table(s) GameDataBase.</translation>
    </message>
    <message>
        <source>Please choose a folder of game facts:</source>
        <translation>Veuillez choisir un dossier d’informations sur les jeux :</translation>
    </message>
</context>
<context>
    <name>frmGamelistImport</name>
    <message>
        <source>Import gamelist.xml</source>
        <translation>Importer un gamelist.xml</translation>
    </message>
    <message>
        <source>What importing %1 would change:</source>
        <translation>Ce que l’importation de %1 changerait :</translation>
    </message>
    <message>
        <source>&amp;Use the file&apos;s names as captions (%1 differ)</source>
        <translation>&amp;Utiliser les noms du fichier comme titres (%1 différents)</translation>
    </message>
    <message>
        <source>Play counts are kept as plays elsewhere, never as play time measured here. No file but the settings file and the play history is written.</source>
        <translation>Les nombres de parties sont gardés comme parties jouées ailleurs, jamais comme temps de jeu mesuré ici. Seuls le fichier de réglages et l’historique de jeu sont écrits.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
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
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Import gamelist.xml...</source>
        <translation>&amp;Importer un gamelist.xml...</translation>
    </message>
    <message>
        <source>What importing would change</source>
        <translation>Ce que l’importation changerait</translation>
    </message>
</context>
<context>
    <name>frmGroupManager</name>
    <message>
        <source>Group Manager</source>
        <translation>Gestionnaire de groupes</translation>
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
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Enter the new group&apos;s caption:</source>
        <translation>Nom du nouveau groupe :</translation>
    </message>
    <message>
        <source>Create Group</source>
        <translation>Créer un groupe</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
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
        <source>The game list is full (%1 games): %2 left out. Raise &quot;Most games&quot; in %3.</source>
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
        <source>Please choose a folder containing SNES games:</source>
        <translation>Choisissez un dossier contenant des jeux SNES :</translation>
    </message>
    <message>
        <source>No game matches &quot;%1&quot;</source>
        <translation>Aucun jeu ne correspond à « %1 »</translation>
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
        <source>Enter the new group&apos;s caption:</source>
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
        <source>A caption cannot hold &quot;;&quot;: it separates what is stored of each game. The caption stays %1.</source>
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
        <source>Can&apos;t Change Snapshot, Source appears to match target</source>
        <translation>Impossible de changer la capture, la source semble identique à la cible</translation>
    </message>
    <message>
        <source>REASON: The snapshot you picked is already used by the selected game.</source>
        <translation>RAISON : la capture choisie est déjà utilisée par le jeu sélectionné.</translation>
    </message>
    <message>
        <source>If your sure the snapshot you chose is not being displayed it may be because you have multiple snapshot files for the selected game in the snapshot folder. (for example &apos;ff3.bmp&apos; and &apos;ff3.gif&apos;)</source>
        <translation>Si vous êtes sûr que la capture choisie n’est pas affichée, c’est peut-être que le dossier des captures contient plusieurs fichiers de capture pour ce jeu (par exemple &apos;ff3.bmp&apos; et &apos;ff3.gif&apos;).</translation>
    </message>
    <message>
        <source>SOLUTION: Look through the images in the snapshot folder and delete any images the have the same base filename (filename without extension) and delete the ones you don&apos;t want used.</source>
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
    <message>
        <source>&amp;Debug Options</source>
        <translation>Options de &amp;débogage</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Sauvegarde d’état</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&lt;no profiles found&gt;</source>
        <translation>&lt;aucun profil trouvé&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed from the list (its file stays). Ctrl+Z (Edit &gt; Undo Remove) brings it back, as does Options &gt; Removed Games...</source>
        <translation>« %1 » a été retiré de la liste (son fichier reste). Ctrl+Z (Édition &gt; Annuler la suppression) le remet, tout comme Options &gt; Jeux retirés...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back in the list.</source>
        <translation>« %1 » est de retour dans la liste.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game found in %1</source>
        <translation>
            <numerusform>%Ln jeu trouvé dans %1</numerusform>
            <numerusform>%Ln jeux trouvés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games found in %1</source>
        <translation>
            <numerusform>%Ln jeu trouvé dans %1</numerusform>
            <numerusform>%Ln jeux trouvés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games match</source>
        <translation>
            <numerusform>%Ln jeu correspond</numerusform>
            <numerusform>%Ln jeux correspondent</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the game folders was stopped: the list is empty until they are read again (at the next start, or when a folder is added in Options &gt; Front-End Settings... &gt; ROM Folders).</source>
        <translation>La lecture des dossiers de jeux a été arrêtée : la liste reste vide jusqu’à ce qu’ils soient relus (au prochain démarrage, ou lorsqu’un dossier est ajouté dans Options &gt; Réglages de l’interface... &gt; Dossiers de ROM).</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Année</translation>
    </message>
    <message>
        <source>&amp;Developer</source>
        <translation>&amp;Développeur</translation>
    </message>
</context>
<context>
    <name>frmMediaPage</name>
    <message>
        <source>Folders of pictures scraped by other frontends</source>
        <translation>Dossiers d’images récupérées par d’autres interfaces</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Holds:</source>
        <translation>&amp;Contient :</translation>
    </message>
    <message>
        <source>A game without a snapshot shows its first picture of these, in this order</source>
        <translation>Un jeu sans capture montre sa première image de ces sortes, dans cet ordre</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>Dow&amp;n</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Please choose a folder of game pictures:</source>
        <translation>Choisissez un dossier d’images de jeux :</translation>
    </message>
    <message>
        <source>Picture folders</source>
        <translation>Dossiers d’images</translation>
    </message>
    <message>
        <source>Kinds of pictures, in the order they are shown</source>
        <translation>Sortes d’images, dans l’ordre où elles sont montrées</translation>
    </message>
</context>
<context>
    <name>frmRemovedGames</name>
    <message>
        <source>Removed Games</source>
        <translation>Jeux retirés</translation>
    </message>
    <message>
        <source>Games removed from the list. Choose the ones to bring back:</source>
        <translation>Jeux retirés de la liste. Choisissez ceux à remettre :</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmRomInfo</name>
    <message>
        <source>Game Information</source>
        <translation>Informations sur le jeu</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>The game&apos;s display title</source>
        <translation>Le titre affiché du jeu</translation>
    </message>
    <message>
        <source>&amp;Internal Title</source>
        <translation>Titre &amp;interne</translation>
    </message>
    <message>
        <source>Retrieves the game&apos;s internal caption</source>
        <translation>Récupère le titre interne du jeu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Nom du fichier : %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>DAT: %1</source>
        <translation>DAT : %1</translation>
    </message>
    <message>
        <source>Base in DAT: %1 (%2)</source>
        <translation>Base dans le DAT : %1 (%2)</translation>
    </message>
    <message>
        <source>Base in DAT: %1</source>
        <translation>Base dans le DAT : %1</translation>
    </message>
    <message>
        <source>ROM Size:</source>
        <translation>Taille de la ROM :</translation>
    </message>
    <message>
        <source>ROM Type:</source>
        <translation>Type de ROM :</translation>
    </message>
    <message>
        <source>SRAM Size:</source>
        <translation>Taille de la SRAM :</translation>
    </message>
    <message>
        <source>ROM Speed:</source>
        <translation>Vitesse de la ROM :</translation>
    </message>
    <message>
        <source>Bank Size:</source>
        <translation>Taille des banques :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>License:</source>
        <translation>Licence :</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Somme de contrôle :</translation>
    </message>
    <message>
        <source>The internal caption of this game is invalid!</source>
        <translation>Le titre interne de ce jeu n’est pas valide !</translation>
    </message>
    <message>
        <source>The game has no caption, please enter one!</source>
        <translation>Le jeu n’a pas de titre, veuillez en saisir un !</translation>
    </message>
    <message>
        <source>The caption you entered is already used by another game, please enter another.</source>
        <translation>Le titre saisi est déjà utilisé par un autre jeu, veuillez en saisir un autre.</translation>
    </message>
    <message>
        <source>What the game&apos;s header says</source>
        <translation>Ce que dit l’en-tête du jeu</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>&amp;Header</source>
        <translation>&amp;En-tête</translation>
    </message>
</context>
<context>
    <name>frmSaveFiles</name>
    <message>
        <source>Battery save</source>
        <translation>Sauvegarde de cartouche</translation>
    </message>
    <message>
        <source>Automatic state</source>
        <translation>Sauvegarde d’état automatique</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Sauvegarde d’état %1</translation>
    </message>
    <message>
        <source>Save States: %1</source>
        <translation>Sauvegardes d’état : %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>Mettre à la &amp;corbeille</translation>
    </message>
    <message>
        <source>&amp;Copy Battery Save To...</source>
        <translation>Co&amp;pier la sauvegarde de cartouche vers...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(nothing saved)</source>
        <translation>(rien d’enregistré)</translation>
    </message>
    <message>
        <source>Asks before the file goes to the trash.</source>
        <translation>Demande avant que le fichier parte à la corbeille.</translation>
    </message>
    <message>
        <source>Move this file to the trash?</source>
        <translation>Mettre ce fichier à la corbeille ?</translation>
    </message>
    <message>
        <source>The save file %1 could not be moved to the trash, so it was kept.</source>
        <translation>Le fichier de sauvegarde %1 n’a pas pu être mis à la corbeille ; il a été conservé.</translation>
    </message>
    <message>
        <source>%1 already has a battery save for this game:</source>
        <translation>%1 a déjà une sauvegarde de cartouche pour ce jeu :</translation>
    </message>
    <message>
        <source>%1 (saved %2)</source>
        <translation>%1 (enregistrée le %2)</translation>
    </message>
    <message>
        <source>Replace it with</source>
        <translation>La remplacer par</translation>
    </message>
    <message>
        <source>%1 (saved %2)?</source>
        <translation>%1 (enregistrée le %2) ?</translation>
    </message>
    <message>
        <source>The one there now goes to the trash.</source>
        <translation>L’actuelle part à la corbeille.</translation>
    </message>
    <message>
        <source>The battery save was not copied: %1.</source>
        <translation>La sauvegarde de cartouche n’a pas été copiée : %1.</translation>
    </message>
    <message>
        <source>The battery save was copied to %1, but %2 does not look for it there.</source>
        <translation>La sauvegarde de cartouche a été copiée vers %1, mais %2 ne la cherche pas à cet endroit.</translation>
    </message>
    <message>
        <source>No other emulator of this computer keeps battery saves to copy to.</source>
        <translation>Aucun autre émulateur de cet ordinateur ne garde de sauvegardes de cartouche vers lesquelles copier.</translation>
    </message>
    <message>
        <source>Saves of this game</source>
        <translation>Sauvegardes de ce jeu</translation>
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
        <source>Auto Switch To &quot;Send To Group...&quot;</source>
        <translation>Passer automatiquement au groupe choisi par « Envoyer vers un groupe... »</translation>
    </message>
    <message>
        <source>If checked, Game captions which cannot be retrieved from within the ROM will be replaced with the filename of the ROM without the extension.</source>
        <translation>Si coché, les titres qui ne peuvent pas être lus dans la ROM sont remplacés par le nom du fichier de la ROM sans son extension.</translation>
    </message>
    <message>
        <source>If checked, Clicking an entry in the &quot;Save State&quot; menu will delete the save file.</source>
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
    <message>
        <source>%1 slot: %2</source>
        <translation>Emplacement %1 : %2</translation>
    </message>
    <message>
        <source>Found, but it %1 on its command line: it would open its own start screen.</source>
        <translation>Trouvé, mais il %1 : il ouvrirait son propre écran d’accueil.</translation>
    </message>
    <message>
        <source>Launch files in the emulator&apos;s folder</source>
        <translation>Fichiers de lancement dans le dossier de l’émulateur</translation>
    </message>
    <message>
        <source>Started through a launch file in the folder below, one of:</source>
        <translation>Lancé par un fichier de lancement du dossier ci-dessous, l’un de :</translation>
    </message>
    <message>
        <source>Runs %1 GAME</source>
        <translation>Lance %1 JEU</translation>
    </message>
    <message>
        <source>Found at %1</source>
        <translation>Trouvé dans %1</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>par exemple %1</translation>
    </message>
    <message>
        <source>the program&apos;s own switches, placed before the game</source>
        <translation>les options propres au programme, placées avant le jeu</translation>
    </message>
    <message>
        <source>where its own configuration says</source>
        <translation>là où sa propre configuration l’indique</translation>
    </message>
    <message>
        <source>Choose the program that plays %1</source>
        <translation>Choisissez le programme qui joue %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>cannot play %1: %2.</source>
        <translation>ne peut pas jouer %1 : %2.</translation>
    </message>
    <message>
        <source>The unzip folder must be a full path, such as /home/you/unzip/; &quot;%1&quot; would unpack games into the working folder. The unzip folder stays %2</source>
        <translation>Le dossier de décompression doit être un chemin complet, comme /home/vous/unzip/ ; « %1 » décompresserait les jeux dans le dossier de travail. Le dossier de décompression reste %2</translation>
    </message>
    <message>
        <source>Please choose the folder where %1 resides:</source>
        <translation>Choisissez le dossier où se trouve %1 :</translation>
    </message>
    <message>
        <source>Pick &quot;No Snapshot&quot; Image</source>
        <translation>Choisir l’image « Aucune capture »</translation>
    </message>
    <message>
        <source>Supported Image Types (*.bmp *.jpg *.gif *.png)</source>
        <translation>Types d’images pris en charge (*.bmp *.jpg *.gif *.png)</translation>
    </message>
    <message>
        <source>Pick SPC Player</source>
        <translation>Choisir le lecteur SPC</translation>
    </message>
    <message>
        <source>Please choose a folder containing SNES games:</source>
        <translation>Choisissez un dossier contenant des jeux SNES :</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Choisir : %1</translation>
    </message>
    <message>
        <source>Game folders</source>
        <translation>Dossiers de jeux</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>The language of Cartobox&apos;s windows, from the next start.</source>
        <translation>La langue des fenêtres de Cartobox, à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>frmSnes9X</name>
    <message>
        <source>Enable Transparency Effects</source>
        <translation>Activer les effets de transparence</translation>
    </message>
    <message>
        <source>16-bit Internal Screen Rendering</source>
        <translation>Rendu interne de l’écran en 16 bits</translation>
    </message>
    <message>
        <source>Enable SNES hi-res/interlace modes support</source>
        <translation>Prendre en charge les modes haute résolution/entrelacés de la SNES</translation>
    </message>
    <message>
        <source>Use &apos;TV Mode&apos;</source>
        <translation>Utiliser le « mode TV »</translation>
    </message>
    <message>
        <source>Stretch display to fit screen</source>
        <translation>Étirer l’image à la taille de l’écran</translation>
    </message>
    <message>
        <source>Display FPS Counter</source>
        <translation>Afficher le compteur d’images par seconde</translation>
    </message>
    <message>
        <source>Disable Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Sound Skip: 0</source>
        <translation>Saut audio : 0</translation>
    </message>
    <message>
        <source>Enable Stereo Sound</source>
        <translation>Activer le son stéréo</translation>
    </message>
    <message>
        <source>Sound Rate: 0</source>
        <translation>Fréquence audio : 0</translation>
    </message>
    <message>
        <source>Enable volume envelope height reading</source>
        <translation>Activer la lecture de l’enveloppe de volume</translation>
    </message>
    <message>
        <source>Use Sound-Sync Code</source>
        <translation>Utiliser la synchronisation du son</translation>
    </message>
    <message>
        <source>Enable Sound Interpolation</source>
        <translation>Activer l’interpolation du son</translation>
    </message>
    <message>
        <source>Sound playback buffer size: 128 bytes</source>
        <translation>Taille du tampon de lecture audio : 128 octets</translation>
    </message>
    <message>
        <source>Disable Sample Caching</source>
        <translation>Désactiver le cache des échantillons</translation>
    </message>
    <message>
        <source>Turn off Echo and FIR filter effects</source>
        <translation>Désactiver l’écho et les filtres FIR</translation>
    </message>
    <message>
        <source>Disable master DSP volume control</source>
        <translation>Désactiver le réglage de volume principal du DSP</translation>
    </message>
    <message>
        <source>Frame Skip: 0</source>
        <translation>Saut d’images : 0</translation>
    </message>
    <message>
        <source>Frame Time: 16.6</source>
        <translation>Durée d’image : 16.6</translation>
    </message>
    <message>
        <source>Cycles: 100%</source>
        <translation>Cycles : 100 %</translation>
    </message>
    <message>
        <source>Disable Joystick Support</source>
        <translation>Désactiver la prise en charge des manettes</translation>
    </message>
    <message>
        <source>Swap Joysticks 1 and 2</source>
        <translation>Échanger les manettes 1 et 2</translation>
    </message>
    <message>
        <source>Map Joystick...</source>
        <translation>Configurer la manette...</translation>
    </message>
    <message>
        <source>Disable Header Detection</source>
        <translation>Désactiver la détection de l’en-tête</translation>
    </message>
    <message>
        <source>Force Header Detection</source>
        <translation>Forcer la détection de l’en-tête</translation>
    </message>
    <message>
        <source>Force Lo-ROM Memory Map</source>
        <translation>Forcer la carte mémoire Lo-ROM</translation>
    </message>
    <message>
        <source>Force Hi-ROM Memory Map</source>
        <translation>Forcer la carte mémoire Hi-ROM</translation>
    </message>
    <message>
        <source>Force Alt. Interleaved Format (i.e. most Super FX games)</source>
        <translation>Forcer le format entrelacé alternatif (la plupart des jeux Super FX)</translation>
    </message>
    <message>
        <source>Force Interleaved Format</source>
        <translation>Forcer le format entrelacé</translation>
    </message>
    <message>
        <source>Disable Speed Hacks</source>
        <translation>Désactiver les hacks de vitesse</translation>
    </message>
    <message>
        <source>Disable H-DMA Emulation</source>
        <translation>Désactiver l’émulation H-DMA</translation>
    </message>
    <message>
        <source>Load Save State: ...</source>
        <translation>Charger la sauvegarde d’état : ...</translation>
    </message>
    <message>
        <source>Swap Background Layer Priorities</source>
        <translation>Échanger les priorités des plans d’arrière-plan</translation>
    </message>
    <message>
        <source>Force NTSC (60 fps)</source>
        <translation>Forcer le NTSC (60 i/s)</translation>
    </message>
    <message>
        <source>Force PAL (50 fps)</source>
        <translation>Forcer le PAL (50 i/s)</translation>
    </message>
    <message>
        <source>Disable Graphics Windows Emulation</source>
        <translation>Désactiver l’émulation des fenêtres graphiques</translation>
    </message>
    <message>
        <source>22050 Hz (default)</source>
        <translation>22050 Hz (par défaut)</translation>
    </message>
    <message>
        <source>&lt;no profiles found&gt;</source>
        <translation>&lt;aucun profil trouvé&gt;</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Set As &amp;Default</source>
        <translation>Définir par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Triche</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>NTSC=16.6ms, PAL=20ms</source>
        <translation>NTSC = 16,6 ms, PAL = 20 ms</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>Snes9X Profile</source>
        <translation>Profil Snes9X</translation>
    </message>
    <message>
        <source>Snes9X Profile - [%1]</source>
        <translation>Profil Snes9X – [%1]</translation>
    </message>
    <message>
        <source>Cycles: %1%</source>
        <translation>Cycles : %1 %</translation>
    </message>
    <message>
        <source>Frame Skip: %1</source>
        <translation>Saut d’images : %1</translation>
    </message>
    <message>
        <source>Sound Skip: %1</source>
        <translation>Saut audio : %1</translation>
    </message>
    <message>
        <source>Sound Playback Buffer Size: %1 bytes</source>
        <translation>Taille du tampon de lecture audio : %1 octets</translation>
    </message>
    <message>
        <source>Sound Rate: %1</source>
        <translation>Fréquence audio : %1</translation>
    </message>
    <message>
        <source>Frame Time: %1</source>
        <translation>Durée d’image : %1</translation>
    </message>
    <message>
        <source>The profile could not be saved to %1: %2.</source>
        <translation>Le profil n’a pas pu être enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>A profile with the name &quot;%1&quot; already exists! Overwrite it with this one?</source>
        <translation>Un profil nommé « %1 » existe déjà ! Le remplacer par celui-ci ?</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Snes9X Profile (*.s9xprofile)</source>
        <translation>Profil Snes9X (*.s9xprofile)</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: it is not a regular file.</source>
        <translation>Le profil n’a pas pu être écrit dans %1 : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1.</source>
        <translation>Le profil n’a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importer le profil</translation>
    </message>
    <message>
        <source>Snes9X Profile (*.s9xprofile);;All Files (*)</source>
        <translation>Profil Snes9X (*.s9xprofile);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 is not a Snes9X profile file.</source>
        <translation>%1 n’est pas un fichier de profil Snes9X.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
</context>
<context>
    <name>frmVerify</name>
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
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <source>DAT files</source>
        <translation>Fichiers DAT</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 Mo/s</translation>
    </message>
    <message>
        <source>Verifying the games</source>
        <translation>Vérification des jeux</translation>
    </message>
</context>
</TS>
