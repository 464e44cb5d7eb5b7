// A public header in no layer's header folder.
