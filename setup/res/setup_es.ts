<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Instalación de Parlavo para Windows</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Este asistente instala en su ordenador Parlavo para Windows, un contestador RDSI completo y muy configurable.

Parlavo ofrece muchas funciones prácticas que puede adaptar a sus necesidades.  Puede configurar saludos personales para cada llamante, hacer que le llamen al móvil cuando ciertos llamantes dejan mensajes y mucho más.

Pulse Siguiente para comenzar la instalación.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Seleccionar componentes</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Elija los componentes de software que desea instalar.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Elija la carpeta en la que se instalará el software.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Listo para instalar</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>El programa está listo para instalar el software elegido.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>La instalación no se completó correctamente.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>La desinstalación no se completó correctamente.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Ya hay instalada en su sistema una versión más reciente de %1.

¿Desea realmente sustituir la versión existente?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Hay un error en el archivo %1, línea %2. La instalación no puede continuar.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Seleccione una carpeta de destino para la instalación:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Deteniendo servicios ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Copiando archivos ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Eliminando archivos ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Actualizando el registro ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Actualizando accesos directos ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Iniciando servicios ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Marque cada componente de software que desee instalar, o quite la marca para excluirlo de la instalación.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Escriba la carpeta de destino en la que se instalará el software, o busque la carpeta adecuada pulsando Examinar.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>Carpeta de &amp;destino:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>Exami&amp;nar...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>El programa está listo para instalar el software elegido.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Pulse Siguiente para iniciar la instalación.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Tenga a mano el CD-ROM de Microsoft Windows. Puede que se necesiten archivos de este CD durante la instalación.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>La instalación se realizó con éxito.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Pulse Finalizar para salir del programa.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Algunos de los archivos actualizados están en uso. Por ello es necesario reiniciar el sistema antes de poder usar el software instalado.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>Está a punto de eliminar de su ordenador el siguiente componente de software:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Pulse Siguiente para desinstalar.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Desinstalación completada</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>El software se eliminó correctamente.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Debe reiniciar el sistema para eliminar algunos archivos que están en uso.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Algunos archivos están en uso y se han programado; se sustituirán o eliminarán la próxima vez que se inicie la instalación. ¿Reiniciar el ordenador ahora?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>La ruta %1 sale de las carpetas en las que la instalación puede escribir (línea %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Falta la sección %1 (línea %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Carpeta desconocida %1 (línea %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>La sección de servicio %1 falta o está vacía (línea %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>No se pudo configurar el servicio %1 (línea %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>No se pudo escribir la clave %1 (línea %2).</translation>
    </message>
</context>
</TS>
