<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Activa o desactiva el contestador automático.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Muestra u oculta el menú, la barra de herramientas y la barra de estado.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Abre la configuración del programa.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Abre una lista con todos los puertos.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Abre una lista con todos los llamantes conocidos.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Abre una lista con las acciones de control remoto.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Cierra Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Reproduce la llamada seleccionada.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Reproduce todas las llamadas.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Elimina la llamada seleccionada.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Guarda la llamada seleccionada en un archivo de sonido.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Añade el número de teléfono de la llamada seleccionada a la lista de llamantes.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Graba un nuevo mensaje de bienvenida.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Muestra información sobre el producto.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Abre la página principal de Parlavo.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Abre el archivo ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Abre el contrato de licencia.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Abre el archivo WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo permanece delante de todas las demás ventanas, salvo si está minimizado.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Muestra un icono de estado en la barra de tareas.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Oculta Parlavo cuando se minimiza.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Activa la ventana principal de Parlavo.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Selecciona todos los elementos de la ventana.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Invierte la selección: los elementos seleccionados dejan de estarlo y viceversa.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Contiene comandos para cambiar el comportamiento de Parlavo.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Contiene comandos para reproducir o eliminar sus llamadas.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Contiene comandos para modificar la vista.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Contiene comandos para mostrar la Ayuda.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Versión %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Contestador desactivado ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Convirtiendo archivos wave ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Grabando el mensaje de bienvenida ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Llamante</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Guardar mensaje de bienvenida como</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Guardar llamada como</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Llamada de %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>¡Introduzca un número de teléfono!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>¡Introduzca un código DTMF!</translation>
    </message>
    <message id="s561">
        <source>readme.txt</source>
        <translation>readme.txt</translation>
    </message>
    <message id="s568">
        <source>licence.txt</source>
        <translation>licence.txt</translation>
    </message>
    <message id="s569">
        <source>whatsnew.txt</source>
        <translation>whatsnew.txt</translation>
    </message>
    <message id="s562">
        <source>Are you sure you want to delete the selected calls?</source>
        <translation>¿Seguro que desea eliminar las llamadas seleccionadas?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>No ha escuchado algunas de las llamadas seleccionadas.

¿Seguro que desea eliminarlas de todos modos?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>¿Desea salir de Parlavo?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;No volver a mostrar esta pregunta</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Llamada</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Contestador activo	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Contestador activo	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Ocultar controles de la ventana	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Ocultar controles de la ventana	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Propiedades ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Propiedades ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Eliminar	Supr</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Eliminar	Supr</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Guardar como ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Guardar como ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Añadir como &amp;nuevo llamante	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Añadir como &amp;nuevo llamante	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Reproducir &amp;todas	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Reproducir &amp;todas	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Grabar &amp;mensaje de bienvenida	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Grabar &amp;mensaje de bienvenida	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Acerca de Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Acerca de Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>&amp;Reproducir	Entrar</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Siempre visible</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Mostrar es&amp;tado en la barra de tareas</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Ocultar al minimizar</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Seleccionar to&amp;do	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertir selección</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Léame</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Novedades</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;cencia</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>Página &amp;web de Parlavo</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Mostrar Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>&amp;Reproducir todas las llamadas</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>Acerca de Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo para Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Los autores</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Escrito por los desarrolladores de Parlavo.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Textos traducidos por los traductores de Parlavo.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Archivo wave</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Mensaje de bienvenida</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>No se pudo guardar la llamada como %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>No hay dispositivo de sonido: Parlavo no reproduce sonido.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>No se puede reproducir el sonido %1.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>De %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>Para %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Nuevo mensaje de %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Seleccionar mensaje de bienvenida</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Seleccionar timbre</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Duración: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>No hay área de notificación en este escritorio</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Contestador</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>Propiedades de %s</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Valor vigente ahora; al guardar se sustituyen sus variantes por día y hora.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Aceptación de llamadas</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Descolgar después de</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Limitar la grabación a</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>De&amp;tener la grabación tras</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>segundos de silencio</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>&amp;Restaurar la ventana minimizada con llamadas nuevas</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Mostrar s&amp;olo las llamadas en las que el llamante ha dejado un mensaje en el contestador</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Si el llamante es desconocido, mostrar la zona del prefijo transmitido (solo funciona en Alemania)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Mostrar también las llamadas d&amp;igitales (fax, datos)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>&amp;Confirmar la eliminación de una llamada de la lista</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Si la ventana principal está minimizada y entra una llamada, se puede mostrar una ventana emergente.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Mostrar ventana emergente:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Mensaje de bienvenida</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Usar el siguiente archivo como mensaje de &amp;bienvenida:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Timbre</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>Re&amp;producir el siguiente archivo wave como «teléfono sonando» en las llamadas entrantes:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Puertos y llamantes</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Use la lista de puertos para introducir sus propios números a los que debe responder el contestador.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Puertos ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>La lista de llamantes contiene personas con números de teléfono conocidos, para que Parlavo pueda mostrarle sus nombres.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Llamantes conocidos ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Control remoto</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Activar el reconocimiento de tonos &amp;DTMF</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>El control remoto le permite llamar a su contestador y escuchar sus mensajes desde cualquier lugar. Además, Parlavo puede llamarle automáticamente cuando haya mensajes nuevos en el contestador.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Llamarme automáticamente al siguiente número de teléfono:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Acciones remotas</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Esta lista contiene acciones que se pueden activar introduciendo los códigos DTMF correspondientes.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Acciones de control remoto ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>Los datos de &amp;voz están codificados en µLaw (solo en EE. UU.)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Todas las llamadas se escribirán en el siguiente archivo:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Mostrar una &amp;notificación de escritorio por cada mensaje nuevo</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Llamantes conocidos</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Acciones de control remoto</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Número llamado (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Número llamante</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>Código DTMF</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Ajuste del puerto</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Control remoto</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Reiniciar el equipo</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Desactivar Parlavo</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Salir de Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Cambiar número de devolución de llamada</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Nuevo..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Activo</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Llamante</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Puerto activado</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Entrada activada</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Número llamado (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Número de &amp;teléfono del llamante:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reacción:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Deje vacíos los campos siguientes para usar la configuración predeterminada correspondiente de este puerto.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Deje vacíos los campos siguientes para usar la configuración predeterminada correspondiente de este llamante.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>Desc&amp;olgar tras</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>&amp;Limitar grabación a</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>&amp;Mensaje de bienvenida:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>T&amp;imbre:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>Llamarme &amp;automáticamente al siguiente número de teléfono:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Acción activada</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>Código &amp;DTMF:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Al marcar este código DTMF, quiero ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Controlar el contestador a distancia, escuchar o borrar mis mensajes.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>&amp;Introducir un nuevo número de teléfono al que llamar automáticamente cuando haya mensajes nuevos.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>&amp;Reiniciar el equipo.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>Apa&amp;gar el contestador.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>C&amp;errar el contestador.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Iniciar un &amp;programa externo:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ograma:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Arg&amp;umentos:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>No se pudo escribir la lista en %s. Sus cambios siguen aquí: pulse OK para intentarlo de nuevo o Cancelar para descartarlos.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>No se pudo añadir el llamante a %s.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message id="x_mail_title">
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message id="x_mail_enabled">
        <source>Mail every new message</source>
        <translation>Enviar cada mensaje nuevo por correo</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Servidor de correo</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Usuario:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Exigir cifrado (STARTTLS) para smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Seleccionar certificados de CA</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Otros certificados de CA:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>No comprobar el certificado del servidor (inseguro)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>Correos</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Remitente:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Mensaje más corto enviado:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Enviar también las llamadas sin mensaje</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Adjuntar la grabación como Opus (más pequeña) en lugar de WAV</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Enviar correo de prueba</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Enviando el correo de prueba ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Servidor: escriba smtp://host:587 (STARTTLS) o smtps://host:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Destinatarios: escriba direcciones de correo separadas por comas.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Remitente: escriba una dirección de correo o déjelo vacío.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Enviar cada mensaje nuevo por correo: necesita un servidor y al menos un destinatario.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Correo de prueba</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>El correo de prueba se envió a %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>No se pudo enviar el correo de prueba: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Déjelo vacío para conservar la contraseña guardada</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Hay una contraseña guardada.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>No hay ninguna contraseña guardada.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Contraseña: las dos entradas no coinciden.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Archivos de certificado</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Estos ajustes no se guardaron y conservan sus valores anteriores:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Página web</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Ofrecer la lista de llamadas como página web</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: solo este equipo; 0.0.0.0: todas las redes, para acceder desde un teléfono.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Usar HTTPS (HTTP sin cifrar solo en 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Seleccionar un archivo de certificado</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Certificado:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Clave privada:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Ambos vacíos: el programa crea su propio certificado.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Acceso</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>La página web usará estos ajustes la próxima vez que se inicie el programa.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Dirección: escriba una dirección IP como 127.0.0.1 o 0.0.0.0, o un nombre de host.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: HTTP sin cifrar solo funciona en una dirección local como 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Certificado y clave privada: indique ambos archivos o ninguno.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>Tarjeta RDSI (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Módem de voz o adaptador de terminal RDSI</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Ninguno (sin línea)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Controlador de línea:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>El controlador de línea se elige al iniciar el programa.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>a</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Buscar en los puertos de:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Dispositivos de COM9 en adelante, separados por comas:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Velocidad en bits:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Orden de inicialización:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Texto de llamada:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>sin dispositivo</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Buscar en los puertos: el primer puerto va después del último.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Dispositivos: escriba rutas completas como /dev/ttyACM0, separadas por comas.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>Teclas DTMF</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Original (ajustado por los dos umbrales)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Estándar (detecta teclas suaves y fuertes)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Detector:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Aceptar códigos de control remoto</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>El programa lo desactiva tras demasiados códigos erróneos en 24 horas.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Códigos erróneos que terminan una llamada:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Códigos erróneos en 24 horas que desactivan el control remoto:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>Un correo de prueba necesita un servidor y al menos un destinatario.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Telefonía por Internet (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>Cuenta SIP</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registrador:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Como el usuario</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Nombre de inicio de sesión:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Nombre mostrado:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Código de país:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transporte:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Comprobar el certificado del servidor (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Proxy de salida:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>El registro dura:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Dirección local:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Cualquier puerto libre</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Puerto SIP local:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Puertos de audio (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Terminar una llamada sin audio tras:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Aceptar llamadas que no llegan a través del registrador</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrador: escriba sip:host o sip:host:puerto, p. ej. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Proxy de salida: escriba sip:host o sip:host:puerto, o déjelo vacío.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Dirección local: escriba una dirección de este equipo, o déjela vacía.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Código de país: escriba las cifras sin + ni 00, p. ej. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Puertos de audio: el primer puerto debe ser menor que el último.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>Línea SIP: necesita un registrador y un usuario.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>No hay ninguna línea en uso.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Línea: conectando…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Línea conectada desde %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Línea registrada desde %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Línea caída desde %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Última caída (%1): %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>RDSI (CAPI), controlador %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Módem en %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Haga clic para reproducir el mensaje desde ahí</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Buscar: nombre, número, lugar, puerto, fecha (17.12. o 2026-12), nuevo, oído</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>oído</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Llamadas en curso: %1</translation>
    </message>
</context>
</TS>
