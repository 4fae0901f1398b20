/* The yardstick for the editor's start-up: a GTK 2 program that opens one empty window of the
 * editor's size. With YELK_EXIT_WHEN_SHOWN=1 it ends as soon as the window has been drawn, just
 * as the editor does, and writes one byte to the pipe named by YELK_SHOWN_FD at that moment. */

#include <gtk/gtk.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static gboolean quit_when_idle(gpointer data) {
    (void)data;
    gdk_display_sync(gdk_display_get_default());
    const char* fd = getenv("YELK_SHOWN_FD");
    if (fd && write(atoi(fd), "1", 1) != 1) perror("YELK_SHOWN_FD");
    gtk_main_quit();
    return FALSE;
}

static gboolean first_expose(GtkWidget* widget, GdkEventExpose* event, gpointer data) {
    (void)event;
    (void)data;
    g_idle_add_full(G_PRIORITY_LOW, quit_when_idle, NULL, NULL);
    g_signal_handlers_disconnect_by_func(widget, (gpointer)first_expose, NULL);
    return FALSE;
}

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bare");
    gtk_window_set_default_size(GTK_WINDOW(window), 840, 560);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    const char* flag = getenv("YELK_EXIT_WHEN_SHOWN");
    if (flag && strcmp(flag, "1") == 0)
        g_signal_connect_after(window, "expose-event", G_CALLBACK(first_expose), NULL);
    gtk_widget_show(window);
    gtk_main();
    return 0;
}
